/*
 * Checks the typing of MovingText: it starts from InitialText on enabling and then adds one
 * character of AddThisToTheText per Delay, with a space after each full copy. Tests enable the
 * component, step game time and read the label.
 */
#include "game/core/MovingText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;

class MovingTextTest : public testing_support::EngineTest {
protected:
    MovingText* MakeTyper(const std::string& toAdd) {
        engine::GameObject* object = Create("Loading");
        object->SetActive(false);
        label = object->AddComponent<engine::Text>();
        auto* typer = object->AddComponent<MovingText>();
        // The fields are filled while the object is inactive, because enabling already writes
        // InitialText to the label.
        typer->TheText = label;
        typer->InitialText = "Loading";
        typer->AddThisToTheText = toAdd;
        typer->Delay = 0.5f;
        return typer;
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    engine::Text* label = nullptr;
};

TEST_F(MovingTextTest, TypesOneCharacterPerDelayWithASpaceAfterEachCopy) {
    struct Case {
        std::string toAdd;
        std::vector<std::string> texts;  // after each call
    };
    // The space is a step of its own, so ".." takes three calls per round and an empty addition
    // types one space per call.
    const Case cases[] = {
        {"..", {"Loading.", "Loading..", "Loading.. ", "Loading.. .", "Loading.. ..", "Loading.. .. "}},
        // Characters outside plain ASCII go in whole.
        {"é★", {"Loadingé", "Loadingé★", "Loadingé★ ", "Loadingé★ é"}},
        {"", {"Loading ", "Loading  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toAdd);
        MovingText* typer = MakeTyper(c.toAdd);
        typer->gameObject()->SetActive(true);
        EXPECT_EQ(label->text(), "Loading");
        // Characters come at 0, 0.5 and 1.0 s and so on. This offset puts the checks midway
        // between them, clear of frame rounding.
        RunFor(0.25);  // the first character comes at once
        for (const std::string& expected : c.texts) {
            EXPECT_EQ(label->text(), expected);
            RunFor(0.5);
        }
        typer->gameObject()->SetActive(false);
    }
}

TEST_F(MovingTextTest, DisablingStopsTheTypingAndEnablingStartsOverFromTheInitialText) {
    MovingText* typer = MakeTyper("ab");
    typer->gameObject()->SetActive(true);
    // Covers the calls at 0, 0.5 and 1.0 s: "a", "b" and the space.
    RunFor(1.25);
    ASSERT_EQ(label->text(), "Loadingab ");
    typer->SetEnabled(false);
    RunFor(2.0);
    EXPECT_EQ(label->text(), "Loadingab ");

    typer->SetEnabled(true);
    EXPECT_EQ(label->text(), "Loading");
    RunFor(0.75);
    EXPECT_EQ(label->text(), "Loadingab");
}

}  // namespace
}  // namespace orvane
