#pragma once
// A tab's bar or content, generic in the model it shows.
#include "core/ISceneStarter.h"

namespace Velgra {

template <typename TModel>
class TabController;

template <typename TModel>
class ITab {
 public:
  virtual ~ITab() = default;
  virtual void InitTab(Kibero::Core::ISceneStarter* sceneStarter, TabController<TModel>* controller,
                       int idx) = 0;
  // model is null when the tab has no model; it is valid during the call only.
  virtual void SetTabData(const TModel* model) = 0;
  virtual void OnTabShow(bool flag) = 0;
  virtual void UpdateTab(float dt) = 0;
};

template <typename TModel>
class ITabBar : public ITab<TModel> {};

template <typename TModel>
class ITabContent : public ITab<TModel> {};

}  // namespace Velgra
