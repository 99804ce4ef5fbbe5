#include "screens/views/tm_UIViewManager.h"

#include "screens/views/tm_UIView.h"

void tm_UIViewManager::OnCreate() {
  for (const auto& [name, view] : m_ViewList) view->Object().SetActive(false);
  SwitchView(ViewName::MainMenu);
}

void tm_UIViewManager::SwitchView(ViewName name) {
  if (name == m_CurrentView || !m_ViewList.contains(name)) return;
  if (m_ViewList.contains(m_CurrentView)) m_ViewList.at(m_CurrentView)->Exit();
  m_ViewList.at(name)->Enter();
  m_CurrentView = name;
}
