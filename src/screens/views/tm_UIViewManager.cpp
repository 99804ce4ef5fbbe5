/*
 * Pages between the listed views: creation switches all of them off and then enters the main menu,
 * and each later switch exits the old view before it enters the new one.
 */
#include "screens/views/tm_UIViewManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "screens/views/tm_UIView.h"

const tm_UIViewManager::ViewDictionary::Map& tm_UIViewManager::ViewDictionary::GetDictionary() {
  BuildDictionary();
  return *dict;
}

void tm_UIViewManager::ViewDictionary::BuildDictionary() {
  if (dict) return;
  dict.emplace();
  for (const Pair& pair : pairs) {
    if (!dict->emplace(pair.key, pair.value).second) Log::Error("Two views named {}", EnumName(pair.key));
  }
}

void tm_UIViewManager::OnCreate() {
  for (const auto& [name, view] : m_ViewList.GetDictionary()) view->Object().SetActive(false);
  SwitchView(ViewName::MainMenu);
}

void tm_UIViewManager::SwitchView(ViewName name) {
  const ViewDictionary::Map& views = m_ViewList.GetDictionary();
  // Asking for the current view ends here, so its enter event is not raised twice.
  if (name == m_CurrentView || !views.contains(name)) return;
  // At the first switch the current name is None, so nothing is exited unless a pair has that
  // name.
  if (views.contains(m_CurrentView)) views.at(m_CurrentView)->Exit();
  views.at(name)->Enter();
  m_CurrentView = name;
}

REGISTER_COMPONENT(tm_UIViewManager);
