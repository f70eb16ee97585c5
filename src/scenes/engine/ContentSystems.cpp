/*
 * Three templates that each create a named object under parent, attach one system component and
 * return the object. Only the content template also fills its component, with data loaded from
 * paths under "data/".
 */
#include "content/HogHiddenObjectPool.h"
#include "content/HogObjectPool.h"
#include "content/VGHogModelMapping.h"
#include "kids/PLHogSystem.h"
#include "kids/PLStickerBook.h"
#include "kids/PLSystem.h"
#include "platform/scene/World.h"
#include "scenes/engine/SystemTemplates.h"

namespace scenes {

using namespace platform;

// The content system with the picture pools and local categories of the built-in data.
GameObject* BuildContentSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("Content", parent);
  auto* content = root->AddComponent<Velgra::Peeklet::PLHogSystem>();
  content->bgPool = Velgra::Hog::HogObjectPool::Load("data/pools/backgrounds");
  content->thumbnailPool = Velgra::Hog::HogObjectPool::Load("data/pools/thumbnails");
  content->hiddenObjectPool = Velgra::Hog::HogHiddenObjectPool::Load("data/pools/hiddenobjects");
  content->modelMapping = Velgra::Hog::VGHogModelMapping::Load("data/modelmapping");
  content->isOfflineMode = false;
  return root;
}

// No fields are set here. When BuildEngine runs again for a later scene, it looks this component
// up and takes the language from its Progress.
GameObject* BuildAppSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("App", parent);
  root->AddComponent<Velgra::Peeklet::PLSystem>();
  return root;
}

// As with the app system, the component is attached with no further setup.
GameObject* BuildStickerSystem(GameObject* parent) {
  GameObject* root = parent->world().CreateObject("Stickers", parent);
  root->AddComponent<Velgra::Peeklet::PLStickerBook>();
  return root;
}

}  // namespace scenes
