/*
 * Gives the store tabs their shared tools for building a list: a row is made from a template,
 * entries are made inside it, and FillEntry copies a catalogue row into the entry's named
 * children. The child helpers skip whatever a template lacks, so entries of different layouts can
 * share the same filling code. _rowOffset is kept between calls and decides where the next row
 * lands.
 */
#include "game/meta/StoreTabBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/PurchaseItem.h"
#include "game/meta/ShopItem.h"
#include "game/meta/StoreIcons.h"

namespace orvane {

engine::GameObject* StoreTabBase::Child(engine::GameObject* entry, const std::string& path) {
    if (!entry) return nullptr;
    // An empty path means the entry itself, which lets the text and sprite helpers work on a
    // component of the entry's own object.
    if (path.empty()) return entry;
    engine::Transform* found = entry->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

engine::Text* StoreTabBase::ChildText(engine::GameObject* entry, const std::string& path) {
    engine::GameObject* child = Child(entry, path);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void StoreTabBase::SetChildText(engine::GameObject* entry, const std::string& path, const std::string& text) {
    if (engine::Text* label = ChildText(entry, path)) label->SetText(text);
}

void StoreTabBase::SetChildActive(engine::GameObject* entry, const std::string& path, bool active) {
    if (engine::GameObject* child = Child(entry, path)) child->SetActive(active);
}

void StoreTabBase::SetChildSprite(engine::GameObject* entry, const std::string& path, engine::Sprite* sprite) {
    // A null sprite, which StoreIcons gives for an unknown index, leaves the template's picture in
    // place instead of blanking it.
    if (!sprite) return;
    engine::GameObject* child = Child(entry, path);
    if (engine::Image* image = child ? child->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

engine::GameObject* StoreTabBase::NewRow(engine::Transform* parent) const {
    if (!RowPrefab) {
        engine::Log::Warning("StoreTabBase: no row template on " + gameObject()->name() + "; list left empty");
        return nullptr;
    }
    engine::GameObject* row = engine::Instantiate(*RowPrefab, parent);
    // Rows stack downwards from where the template puts the first one, each
    // by its own height.
    if (engine::RectTransform* rect = row->GetComponent<engine::RectTransform>()) {
        // With a template at y = 0 and rows 100 high, the first lands at 0 and raises the offset
        // to 100, the second lands at -100 and the third at -200. The offset is used before this
        // row's height is added, so rows of unequal height still stack edge to edge. A list built
        // afresh has to start with the offset at 0.
        engine::Vector2 at = rect->anchoredPosition();
        at.y -= _rowOffset;
        rect->SetAnchoredPosition(at);
        _rowOffset += rect->sizeDelta().y;
    }
    return row;
}

engine::GameObject* StoreTabBase::NewEntry(engine::GameObject* row) const {
    // A null row, as NewRow returns without a template, ends here too, so callers can pass its
    // result straight on.
    if (!ItemPrefab || !row) {
        engine::Log::Warning("StoreTabBase: no entry template on " + gameObject()->name() + "; list left empty");
        return nullptr;
    }
    engine::GameObject* entry = engine::Instantiate(*ItemPrefab, row->transform());
    // The copy is switched on explicitly because a template may be kept inactive in the scene.
    entry->SetActive(true);
    return entry;
}

// The child names and the "BuyButton/BuyText" path are a contract with the entry template:
// renaming a child there drops that part of the entry without any log line.
void StoreTabBase::FillEntry(engine::GameObject* entry, const ShopItem& item) {
    SetChildText(entry, "Title", item.ItemName);
    SetChildSprite(entry, "ItemIcon", StoreIcons::Icon(item.ItemIconIndex));
    SetChildText(entry, "BuyButton/BuyText", item.ItemPrice);
    // This id is what PurchaseItem later sends to the inventory, so it ties the tap to the row
    // shown.
    if (engine::GameObject* buy = Child(entry, "BuyButton"))
        if (PurchaseItem* purchase = buy->GetComponent<PurchaseItem>()) purchase->ItemCode = item.ItemId;
    // A quantity of 3 reads "x3"; at 0 the text is emptied, so the template's sample text does not
    // stay visible.
    SetChildText(entry, "ItemQty", item.ItemQty > 0 ? "x" + std::to_string(item.ItemQty) : std::string());
}

}  // namespace orvane
