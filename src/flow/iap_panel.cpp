/*
 * Publishes the first enabled panel as the shared Instance and gives buttons a way to hide the
 * panel or reach the ads manager, if there is one.
 */
#include "flow/iap_panel.h"

#include "services/ads_manager.h"

// A panel enabled later does not take over while Instance is set.
void IapPanel::OnEnable() {
  if (!Instance) Instance = this;
}

void IapPanel::Back() { gameObject().setActive(false); }

void IapPanel::ShowDebugger() {
  if (AdsManager::Insatance) AdsManager::Insatance->ShowMediationDebugger();
}

void IapPanel::Register(engine::TypeBuilder<IapPanel>& t) {
  t.field("isShowBanner", &IapPanel::isShowBanner, "not read; kept because scene data names it");
  t.method("Back", &IapPanel::Back);
  t.method("ShowDebugger", &IapPanel::ShowDebugger);
}

ENGINE_COMPONENT(IapPanel)
