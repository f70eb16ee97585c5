/*
 * Builds a bar and content pair per tab, fills the pairs with models and shows one pair at a time.
 * The constructor clones both templates under their roots and hands each clone this controller and
 * its index. Activate passes out the models and then selects the first tab; ChangeTab shows the
 * chosen pair, hides the others and raises OnChangeTab.
 */
#pragma once
// A row of tabs cloned from a bar template and a content template; one tab is current.
#include <vector>

#include "platform/base/Check.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "ui/ITab.h"
#include "ui/TabGroup.h"

namespace Velgra {

struct TabConfig {
  platform::Ref<platform::GameObject> rootBar;
  platform::Template templateBar;
  platform::Ref<platform::GameObject> rootContent;
  platform::Template templateContent;
};

// Raised with the index of the tab that became current.
template <typename TModel>
class TabController;
template <typename TModel>
using ChangeTab = platform::Event<TabController<TModel>, int>;

template <typename TModel>
class TabController {
 public:
  TabController(Kibero::Core::ISceneStarter* sceneStarter, TabConfig config, int count)
      : _config(std::move(config)) {
    for (int i = 0; i < count; ++i) {
      auto* bar = Clone<ITabBar<TModel>>(_config.templateBar, _config.rootBar.Get());
      if (bar) bar->InitTab(sceneStarter, this, i);
      auto* content = Clone<ITabContent<TModel>>(_config.templateContent, _config.rootContent.Get());
      if (content) content->InitTab(sceneStarter, this, i);
      // Added even when a clone failed, so position i in the list stays tab i.
      _tabGroups.emplace_back(bar, content);
    }
  }
  TabController(const TabController&) = delete;
  TabController& operator=(const TabController&) = delete;

  void ChangeTab(int index) {
    if (index == _curIndex) return;
    // Set before the tabs and listeners run, so they already read the new CurrentIndex.
    _curIndex = index;
    for (int i = 0; i < static_cast<int>(_tabGroups.size()); ++i) _tabGroups[i].Show(i == index);
    OnChangeTab.Invoke(index);
  }
  void Activate(const std::vector<TModel>& models) {
    // With 3 tabs and 2 models the third tab gets nullptr. The others get pointers into the
    // caller's vector, valid only while it lives unchanged.
    for (std::size_t i = 0; i < _tabGroups.size(); ++i)
      _tabGroups[i].SetData(i < models.size() ? &models[i] : nullptr);
    ChangeTab(0);
  }
  void Update(float dt) {
    for (auto& g : _tabGroups) g.Update(dt);
  }

  int CurrentIndex() const { return _curIndex; }
  const std::vector<TabGroup<TModel>>& Groups() const { return _tabGroups; }

  // Qualified, because the member function ChangeTab hides the alias in here.
  Velgra::ChangeTab<TModel> OnChangeTab;

 private:
  template <typename T>
  static T* Clone(const platform::Template& tmpl, platform::GameObject* root) {
    if (!PEEKLET_CHECK(root, "", "a tab template is cloned below its root: set rootBar and rootContent"))
      return nullptr;
    platform::GameObject* go = tmpl ? root->world().Instantiate(tmpl, root) : nullptr;
    auto found = platform::FindComponents<T>(go);
    if (found.empty()) {
      platform::Log::Error("TabController: a tab template built no tab component");
      return nullptr;
    }
    return found.front();
  }

  std::vector<TabGroup<TModel>> _tabGroups;
  // No tab yet: -1 lets the first ChangeTab(0) pass the equality test.
  int _curIndex = -1;
  TabConfig _config;
};

}  // namespace Velgra
