/*
 * Rebuilds the pop-up from the shop rows and the inventory store each time it is enabled, and
 * empties it again when it closes. Opening first resets the three slots from the store, then
 * creates the entries and links each one to the slot that holds its ball. A tap on an entry's
 * button comes back through EquipButton::DoTap to EquipPowerUp, which picks a slot and lets
 * BoosterButton::AssignPowerUp store the choice. Closing plays a clip and leaves the clearing to a
 * coroutine, whose handle in _closing lets a reopening cancel it.
 */
#include "game/meta/ConfigurePowerUpList.h"

#include <string>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MusicManager.h"
#include "game/meta/BoosterButton.h"
#include "game/meta/EquipButton.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/ShopConfig.h"
#include "game/meta/UpdateConsumableQuantity.h"
#include "game/missions/PowerUpEquipTutorial.h"

namespace orvane {

engine::Ref<orvane::PowerUpEquipTutorial> ConfigurePowerUpList::PowerUpEquipTutorial;

namespace {
using PT = GlobalDeclarations::PurchaseType;
constexpr int kEntriesPerRow = 3;
// The controller's clips by place: the second closes, the third opens.
constexpr std::size_t kCloseClip = 1;
constexpr std::size_t kOpenClip = 2;
}  // namespace

const engine::MethodTable* ConfigurePowerUpList::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ConfigurePowerUpList>(
        {{"CloseDialog", &ConfigurePowerUpList::CloseDialog}}, VantorBehaviour2D::Methods());
    return &table;
}

void ConfigurePowerUpList::OnEnable() { ShowEquipPopUp(); }

// Slots are numbered from 1, the array from 0. Gives null for a number outside 1 to 3, an empty
// reference or an object without a BoosterButton, so callers check the result.
BoosterButton* ConfigurePowerUpList::Slot(int number) const {
    const engine::Ref<engine::GameObject>* slots[] = {&BoosterSlot1, &BoosterSlot2, &BoosterSlot3};
    if (number < 1 || number > 3) return nullptr;
    engine::GameObject* slot = slots[number - 1]->Get();
    return slot ? slot->GetComponent<BoosterButton>() : nullptr;
}

void ConfigurePowerUpList::ClearList() {
    engine::GameObject* root = ContentListRoot.Get();
    if (!root) return;
    // The children are gathered first, so destroying them cannot disturb the list being walked.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : root->transform()->children()) children.push_back(child->gameObject());
    for (engine::GameObject* child : children) engine::Destroy(child);
    ResetRowLayout();
}

void ConfigurePowerUpList::ShowEquipPopUp() {
    // An opening while a close is pending (or after a parent closed us
    // half-way) starts from an empty list, never a doubled one.
    if (_closing) StopCoroutine(_closing);
    _closing = {};
    ClearList();

    const int maxLevel = LevelsMap::GetMaxUnlockedLevel();
    // Has to come before the entries are built: it clears each slot's CurrentlyEquippedEntry,
    // which AssignSlots then fills in the loop below.
    PrepareSlots();
    for (int s = 1; s <= 3; ++s) _powerUps[static_cast<std::size_t>(s - 1)] = InventoryManager::GetEquipmentForSlot(s);

    engine::GameObject* root = ContentListRoot.Get();
    engine::GameObject* row = nullptr;
    int placed = 0;
    for (const ShopItem& item : ShopConfig::RedeemTabItems()) {
        if (item.ItemType != PT::PowerUpRefill || item.UnlocksAtLevel > maxLevel) continue;
        // Without a root no entries are made, but the dialog still opens with its slots.
        if (!root) break;
        // Counts placed entries, not shop rows, so skipped items leave no gap. The fifth entry has
        // placed = 4 and place = 1: second in the second row, shifted by one RowEntryPadding.
        const int place = placed % kEntriesPerRow;
        if (place == 0) row = NewRow(root->transform());
        engine::GameObject* entry = NewEntry(row);
        if (!entry) break;
        ++placed;

        FillEntry(entry, item);
        SetChildText(entry, "ItemQty",
                     std::to_string(InventoryManager::GetBallAmount(item.PowerUpType)) + "/" +
                         std::to_string(InventoryManager::GetPowerBallMaxAmount(item.PowerUpType)));
        if (engine::GameObject* quantity = Child(entry, "ItemQty"))
            if (auto* keeper = quantity->GetComponent<UpdateConsumableQuantity>()) keeper->PowerUpType = item.PowerUpType;
        if (engine::GameObject* button = Child(entry, "EquipButton")) {
            if (EquipButton* equip = button->GetComponent<EquipButton>()) {
                equip->PowerUpType = item.PowerUpType;
                equip->ListConfiguration = this;
                equip->EntryRoot = entry;
                // Linking the entry to its slot also decides the button's look: a ball already in
                // a slot starts out as equipped and cannot be pressed.
                equip->SetEquipped(AssignSlots(entry, item.PowerUpType));
            }
        }
        engine::Vector3 local = entry->transform()->localPosition();
        local.x += static_cast<float>(place * ShopConfig::RowEntryPadding);
        entry->transform()->SetLocalPosition(local);
    }
    OpenDialog();
}

// Null when there is no animator or it has too few clips; with two clips, index 2 gives null. A
// clip returned from here therefore also proves that animator() is not null, which OpenDialog and
// CloseDialog rely on.
const engine::AnimationClip* ConfigurePowerUpList::ClipAt(std::size_t index) const {
    engine::Animator* anim = animator();
    if (!anim) return nullptr;
    const auto& clips = anim->animationClips();
    return index < clips.size() ? &clips[index] : nullptr;
}

void ConfigurePowerUpList::OpenDialog() {
    const engine::AnimationClip* open = ClipAt(kOpenClip);
    if (!open) {
        engine::Log::Info("ConfigurePowerUpList: no opening clip on " + gameObject()->name() + "; shown as it is");
        return;
    }
    animator()->Play(open->name, 0, 0.0f);
}

void ConfigurePowerUpList::PrepareSlots() {
    const int slots = InventoryManager::GetNumSlots();
    for (int s = 1; s <= 3; ++s) {
        BoosterButton* slot = Slot(s);
        if (!slot) continue;
        // Each slot starts from what the store holds for it, so a slot whose
        // ball is listed nowhere (or twice) still looks as it is stored.
        slot->ListConfiguration = this;
        slot->CurrentlyEquippedEntry = nullptr;
        slot->PowerUpType = InventoryManager::GetEquipmentForSlot(s);
        // With two slots owned, s > slots is false for 1 and 2 and true for 3, so only the third
        // is drawn locked. PowerUpType is set first because the look depends on it.
        slot->SetButtonState(s > slots);
    }
}

// Links the entry to the lowest-numbered slot that stores this ball and has a button, and stops
// there. If slots 1 and 3 both store it, slot 3 keeps the look PrepareSlots gave it and has no
// entry. The result tells whether a slot was found.
bool ConfigurePowerUpList::AssignSlots(engine::GameObject* entry, PowerUps powerUp) {
    for (int s = 1; s <= 3; ++s) {
        if (InventoryManager::GetEquipmentForSlot(s) != powerUp) continue;
        BoosterButton* slot = Slot(s);
        if (!slot) continue;
        slot->AssignPowerUp(entry, powerUp);
        return true;
    }
    return false;
}

// Falls back to the last owned slot when none is free, so a new ball replaces the one there. With
// two slots owned and both filled, the first test fails and slots < 3 picks slot 2. The contents
// are read from the store anew on each call, since a slot may have been emptied in the meantime.
// Null means the chosen slot has no usable object, not that the slots are full.
BoosterButton* ConfigurePowerUpList::GetFirstAvailableSlot() {
    const int slots = InventoryManager::GetNumSlots();
    for (int s = 1; s <= 3; ++s) _powerUps[static_cast<std::size_t>(s - 1)] = InventoryManager::GetEquipmentForSlot(s);
    if (_powerUps[0] == PowerUps::NormalBall || slots < 2) return Slot(1);
    if (_powerUps[1] == PowerUps::NormalBall || slots < 3) return Slot(2);
    return Slot(3);
}

void ConfigurePowerUpList::EquipPowerUp(EquipButton* pressed) {
    if (!pressed) return;
    BoosterButton* slot = GetFirstAvailableSlot();
    if (!slot) {
        if (MusicManager* music = MusicManager::Instance.Get()) music->PlayActionNotAllowedSound();
        return;
    }
    // The replaced ball's entry must get its EQUIP button back before AssignPowerUp overwrites the
    // slot's reference to it.
    if (engine::GameObject* shown = slot->CurrentlyEquippedEntry.Get()) {
        engine::GameObject* button = Child(shown, "EquipButton");
        if (EquipButton* previous = button ? button->GetComponent<EquipButton>() : nullptr) previous->SetEquipped(false);
    }
    slot->AssignPowerUp(pressed->EntryRoot.Get(), pressed->PowerUpType);
    if (EquipEffect) {
        engine::GameObject* effect = engine::Instantiate(*EquipEffect, transform());
        effect->transform()->SetPosition(slot->transform()->position());
    }
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayEquipItemSound();
    pressed->SetEquipped(true);
    if (orvane::PowerUpEquipTutorial* lesson = PowerUpEquipTutorial.Get()) {
        // Cleared before the call, so the lesson is told once even if its handler leads back here.
        PowerUpEquipTutorial = nullptr;
        lesson->OnEquipSaverBallPressed();
    }
}

void ConfigurePowerUpList::CloseDialog() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayButtonPressedSound();
    const engine::AnimationClip* close = ClipAt(kCloseClip);
    if (!close) {
        engine::Log::Info("ConfigurePowerUpList: no closing clip on " + gameObject()->name() + "; closed at once");
        ClearList();
        gameObject()->SetActive(false);
        return;
    }
    animator()->Play(close->name, 0, 0.0f);
    // A second tap during the closing restarts both the clip and the wait, so only one
    // DisablePopUp is left pending.
    if (_closing) StopCoroutine(_closing);
    _closing = StartCoroutine(DisablePopUp(close->length));
}

engine::Routine ConfigurePowerUpList::DisablePopUp(float delay) {
    // Real time: the pop-up closes over a frozen game too.
    co_await engine::WaitForSecondsRealtime(delay);
    // Forgets the handle of this very routine, so the next opening does not try to stop it and
    // IsClosing turns false.
    _closing = {};
    ClearList();
    gameObject()->SetActive(false);
}

void ConfigurePowerUpList::ResetStatics() { PowerUpEquipTutorial = nullptr; }

}  // namespace orvane
