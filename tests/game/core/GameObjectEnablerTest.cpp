/*
 * Checks that a component switches on a list of hidden objects when its own object becomes active.
 * Each listed object carries a recorder that adds its name to a shared list on being enabled, so
 * the test sees both which objects came on and in what order.
 */
#include "game/core/GameObjectEnabler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// Notes the order in which objects come on.
class EnableOrder : public engine::Behaviour {
public:
    std::vector<std::string>* order = nullptr;
    void OnEnable() override {
        if (order) order->push_back(gameObject()->name());
    }
};

class GameObjectEnablerTest : public testing_support::EngineTest {
protected:
    // The object is switched off before the recorder is added, so nothing is noted until something
    // activates it.
    engine::GameObject* MakeHidden(const std::string& name) {
        engine::GameObject* object = Create(name);
        object->SetActive(false);
        object->AddComponent<EnableOrder>()->order = &order;
        return object;
    }
    std::vector<std::string> order;
};

TEST_F(GameObjectEnablerTest, ActivatesTheListedObjectsInOrderWhenItWakes) {
    // Created in the opposite order to the list, so following creation order would fail the check.
    engine::GameObject* second = MakeHidden("Second");
    engine::GameObject* first = MakeHidden("First");
    engine::GameObject* gone = MakeHidden("Gone");
    engine::Destroy(gone);

    engine::GameObject* object = Create("Enabler");
    object->SetActive(false);
    auto* enabler = object->AddComponent<GameObjectEnabler>();
    // The destroyed object sits in the middle: it has to be skipped without ending the walk before
    // the last entry.
    enabler->ToEnable = {first, gone, second};
    EXPECT_TRUE(order.empty());
    object->SetActive(true);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

}  // namespace
}  // namespace orvane
