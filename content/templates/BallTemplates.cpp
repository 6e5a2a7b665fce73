/*
 * Registers the table's sprites and templates in one call; gravity is applied by a separate one.
 */
#include "content/Content.h"
#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/Physics2D.h"

namespace content {

void ApplyTableGravity() { engine::Physics2D::SetGravity(kTableGravity); }

void RegisterBallTemplates(engine::Registry& registry) {
    // Flipper skin recipes are added on every call, ball and sign recipes only while their names
    // are absent.
    table_templates::RegisterTableSprites();
    table_templates::RegisterBall(registry);
    table_templates::RegisterFlippers(registry);
    table_templates::RegisterZones(registry);
}

}  // namespace content
