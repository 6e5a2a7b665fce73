#pragma once
// The base of the store's list builders: the display-row template and the
// entry template, and the lookups every builder does on a fresh entry.

#include <string>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Sprite;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace orvane {

struct ShopItem;

class StoreTabBase : public VantorBehaviour2D {
public:
    const engine::Template* RowPrefab = nullptr;
    const engine::Template* ItemPrefab = nullptr;

    // The object at `path` under `entry` (the entry itself for ""), or null.
    static engine::GameObject* Child(engine::GameObject* entry, const std::string& path);
    static engine::Text* ChildText(engine::GameObject* entry, const std::string& path);
    static void SetChildText(engine::GameObject* entry, const std::string& path, const std::string& text);
    static void SetChildActive(engine::GameObject* entry, const std::string& path, bool active);
    // A null sprite leaves the image as the template drew it.
    static void SetChildSprite(engine::GameObject* entry, const std::string& path, engine::Sprite* sprite);

protected:
    StoreTabBase() { callbackFlags_ = 0; }

    // A new display row under `parent`; null (with a log line) without a
    // row template.
    engine::GameObject* NewRow(engine::Transform* parent) const;
    // A new, active entry under `row`; null without an entry template.
    engine::GameObject* NewEntry(engine::GameObject* row) const;
    // Title, icon, buy text and code, and the quantity label as step one of
    // every builder fills them.
    static void FillEntry(engine::GameObject* entry, const ShopItem& item);
    // Forgets the rows placed so far (their list was emptied).
    void ResetRowLayout() { _rowOffset = 0.0f; }

private:
    mutable float _rowOffset = 0.0f;
};

}  // namespace orvane
