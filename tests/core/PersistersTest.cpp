/*
 * Checks that GamePersisters collects the persisters of its object tree and calls them pass by
 * pass, using a Counter that writes its calls into one shared list.
 */
#include <gtest/gtest.h>

#include "core/GamePersisters.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

using namespace Kibero::Serialization;

namespace {

std::vector<std::string> calls;

struct Counter : platform::Component, IPersister {
  explicit Counter(std::string n) : name(std::move(n)) {}
  std::string name;
  void Save(IDataSerializer&) override { calls.push_back(name + ".Save"); }
  void Reset(IDataSerializer&) override { calls.push_back(name + ".Reset"); }
  void Init(IDataSerializer&) override { calls.push_back(name + ".Init"); }
  // The suffix marks the instance that a lookup by type returns: the first in order.
  void StartPersister(GamePersisters& p) override {
    calls.push_back(name + ".Start" + (p.GetPersister<Counter>() == this ? "(first)" : ""));
  }
};

}  // namespace

TEST(GamePersisters, FindsPersistersInHierarchyOrderAndCallsThemInPasses) {
  calls.clear();
  platform::World world;
  auto* root = world.CreateObject("persisters");
  auto* child = world.CreateObject("child", root);
  child->SetActive(false);
  // b is added first and on an inactive child, yet a comes first: order follows the hierarchy,
  // parent before child, and inactive objects still count.
  child->AddComponent<Counter>("b");
  root->AddComponent<Counter>("a");
  auto* persisters = root->AddComponent<GamePersisters>();
  persisters->InitSystem();
  persisters->SaveAll();
  persisters->ResetPersisters();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Init", "b.Init", "a.Start(first)", "b.Start", "a.Save",
                                             "b.Save", "a.Reset", "b.Reset"}));
  EXPECT_EQ(persisters->GetPersister<GamePersisters>(), nullptr);
}
