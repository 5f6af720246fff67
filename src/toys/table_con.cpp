#include "toys/table_con.h"

void TableCon::Update() {
  if (puppetMaster && engine::Input::GetMouseButtonDown(0)) puppetMaster->pinWeight = kPinWeight;
}

void TableCon::Register(engine::TypeBuilder<TableCon>& t) { t.field("puppetMaster", &TableCon::puppetMaster, "the character to stiffen"); }

ENGINE_COMPONENT(TableCon)
