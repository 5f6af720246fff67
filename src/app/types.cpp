// `seams types [NAME]`: every registered type with its fields (kind, default value, meaning),
// its methods and its routines, the reference a level author writes scenes against.
#include <cstdio>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/runtime.h"

namespace seams {

namespace {

const char* argName(engine::ArgKind kind) {
  switch (kind) {
    case engine::ArgKind::None: return "";
    case engine::ArgKind::Bool: return "bool";
    case engine::ArgKind::Int: return "int";
    case engine::ArgKind::Float: return "float";
    case engine::ArgKind::String: return "string";
    case engine::ArgKind::Object: return "object";
  }
  return "?";
}

void printType(const engine::TypeInfo& type) {
  // Defaults are read from a fresh instance; abstract types have none to show.
  const std::unique_ptr<engine::Component> sample = type.create ? type.create() : nullptr;
  std::printf("%s\n", type.name.c_str());
  for (const engine::FieldInfo& f : type.fields) {
    const std::string value = sample && f.show ? f.show(*sample) : "-";
    std::printf("  %s: %s = %s\n      %s\n", f.name.c_str(), f.kind.c_str(), value.c_str(), f.description.c_str());
    for (const engine::FieldPart& p : f.parts) {
      std::printf("      .%s: %s  %s\n", p.name.c_str(), p.kind.c_str(), p.description.c_str());
    }
  }
  for (const engine::MethodInfo& m : type.methods) std::printf("  method %s(%s)\n", m.name.c_str(), argName(m.arg));
  for (const engine::RoutineInfo& r : type.routines) std::printf("  routine %s\n", r.name.c_str());
}

}  // namespace

int printTypes(const AppOptions& options) {
  // Some components reach for the runtime (assets, modules) when they are made.
  engine::log::setEnabled(false);
  engine::RuntimeOptions ro;
  ro.assetDir = options.assetDir;
  engine::Runtime rt(ro);
  if (!options.typeName.empty()) {
    const engine::TypeInfo* type = engine::Registry::instance().find(options.typeName);
    if (!type) {
      std::fprintf(stderr, "seams types: no type named '%s'\n", options.typeName.c_str());
      return 1;
    }
    printType(*type);
    return 0;
  }
  for (const engine::TypeInfo* type : engine::Registry::instance().all()) {
    printType(*type);
    std::printf("\n");
  }
  return 0;
}

}  // namespace seams
