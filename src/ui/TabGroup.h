#pragma once
// One tab: its bar and its content.
#include <vector>

#include "ui/ITab.h"

namespace Velgra {

template <typename TModel>
class TabGroup {
 public:
  TabGroup(ITabBar<TModel>* bar, ITabContent<TModel>* content) : Bar(bar), Content(content) {
    if (bar) m_tabs.push_back(bar);
    if (content) m_tabs.push_back(content);
  }

  void Show(bool flag) {
    for (auto* t : m_tabs) t->OnTabShow(flag);
  }
  void SetData(const TModel* model) {
    for (auto* t : m_tabs) t->SetTabData(model);
  }
  void Update(float dt) {
    for (auto* t : m_tabs) t->UpdateTab(dt);
  }

  ITabBar<TModel>* Bar;
  ITabContent<TModel>* Content;

 private:
  std::vector<ITab<TModel>*> m_tabs;  // the bar, then the content
};

}  // namespace Velgra
