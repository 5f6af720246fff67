/*
 * Each press of mouse button 0 sets pinWeight outright to kPinWeight, so repeated presses do not
 * add up.
 */
#include "toys/table_con.h"

void TableCon::Update() {
  if (puppetMaster && engine::Input::GetMouseButtonDown(0)) puppetMaster->pinWeight = kPinWeight;
}

void TableCon::Register(engine::TypeBuilder<TableCon>& t) {
  t.field("puppetMaster", &TableCon::puppetMaster, "the puppet whose pin weight is raised at each press");
}

ENGINE_COMPONENT(TableCon)
