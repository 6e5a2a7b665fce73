/*
 * Fills three rows from a constant table whenever the list is enabled. OnEnable pairs the row
 * objects with the table by position, SlotDigits splits a score into single characters, and
 * FillRow finds the labels by child name and writes them. A missing row, child or label is skipped
 * and the rest is still filled.
 */
#include "game/ui/ScoreList.h"

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/HelperMethods.h"

namespace orvane {

namespace {

struct Row {
    const char* name;
    int score;
};
// Row order matches FirstScore, SecondScore and ThirdScore in OnEnable.
constexpr Row kRows[] = {{"Pelna", 4500}, {"Rudovic", 4300}, {"Fesk", 200}};

constexpr const char* kNameChild = "Name";
constexpr const char* kScoreChild = "Score";
constexpr const char* kSlotFormat = "PointsSlot ({0})";
constexpr const char* kValueChild = "Value";

engine::Text* LabelAt(engine::Transform* parent, const std::string& path) {
    engine::Transform* child = parent ? parent->Find(path) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Nothing to do each frame: the list fills itself when it is enabled.
ScoreList::ScoreList() { callbackFlags_ = 0; }

std::array<std::string, ScoreList::SlotCount> ScoreList::SlotDigits(int score) {
    std::array<std::string, SlotCount> digits;
    // Widened so that the magnitude of the lowest int has a value.
    std::int64_t rest = score < 0 ? -static_cast<std::int64_t>(score) : score;
    // Takes the lowest digit first: 200 gives 0, 0, 2, then zeros. A score of more than seven
    // digits loses its leading ones, so 12345678 yields 8 up to 2.
    for (std::string& digit : digits) {
        digit = std::string(1, static_cast<char>('0' + rest % 10));
        rest /= 10;
    }
    return digits;
}

void ScoreList::OnEnable() {
    engine::GameObject* rows[] = {FirstScore.Get(), SecondScore.Get(), ThirdScore.Get()};
    for (int i = 0; i < 3; ++i) FillRow(rows[i], kRows[i].name, kRows[i].score);
}

void ScoreList::FillRow(engine::GameObject* row, const std::string& name, int score) {
    if (!row) return;
    engine::Transform* transform = row->transform();
    if (engine::Text* label = LabelAt(transform, kNameChild)) label->SetText(name);
    engine::Transform* slots = transform->Find(kScoreChild);
    if (!slots) return;
    const std::array<std::string, SlotCount> digits = SlotDigits(score);
    for (int i = 0; i < SlotCount; ++i) {
        // Slot names count from 1 and the array from 0, so digits[0] goes to "PointsSlot (1)".
        const std::string slot = HelperMethods::Format(kSlotFormat, {std::to_string(i + 1)});
        if (engine::Text* value = LabelAt(slots, slot + "/" + kValueChild)) value->SetText(digits[i]);
    }
}

}  // namespace orvane
