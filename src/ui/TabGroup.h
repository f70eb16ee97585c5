#pragma once
// One tab: its bar and its content. Both are held weakly: a tab destroyed elsewhere drops out.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ITab.h"

namespace Velgra {

template <typename TModel>
class TabGroup {
 public:
  TabGroup(ITabBar<TModel>* bar, ITabContent<TModel>* content) : Bar(bar), Content(content) {
    if (bar) m_tabs.emplace_back(bar);
    if (content) m_tabs.emplace_back(content);
  }

  void Show(bool flag) {
    for (auto& t : m_tabs)
      if (auto* tab = t.Get()) tab->OnTabShow(flag);
  }
  void SetData(const TModel* model) {
    for (auto& t : m_tabs)
      if (auto* tab = t.Get()) tab->SetTabData(model);
  }
  void Update(float dt) {
    for (auto& t : m_tabs)
      if (auto* tab = t.Get()) tab->UpdateTab(dt);
  }

  platform::Ref<ITabBar<TModel>> Bar;
  platform::Ref<ITabContent<TModel>> Content;

 private:
  std::vector<platform::Ref<ITab<TModel>>> m_tabs;  // the bar, then the content
};

}  // namespace Velgra
