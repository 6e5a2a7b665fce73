/*
 * Checks that a UiEvent copes with listeners that change its list during Invoke: one removes
 * itself by the id AddListener returned, and one added meanwhile is first heard on the next
 * Invoke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"

namespace {

TEST(UiEvent, ListenersMayRemoveThemselvesAndAddOthersWhileItRuns) {
    engine::UiEvent<int> event;
    std::vector<std::string> heard;
    int self = 0;
    // Captured by reference because the id is assigned after AddListener returns; the listener
    // reads it later, during Invoke.
    self = event.AddListener([&](int v) {
        heard.push_back("once " + std::to_string(v));
        event.RemoveListener(self);
        event.AddListener([&](int w) { heard.push_back("later " + std::to_string(w)); });
    });
    event.AddListener([&](int v) { heard.push_back("always " + std::to_string(v)); });

    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"once 1", "always 1"}));
    EXPECT_EQ(event.listenerCount(), 2);
    heard.clear();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"always 2", "later 2"}));

    event.RemoveAllListeners();
    heard.clear();
    event.Invoke(3);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
