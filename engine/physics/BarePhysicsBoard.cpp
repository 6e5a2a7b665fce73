/*
 * Builds a plain Box2D world from a snapshot of a PhysicsWorld and steps it alone. The constructor
 * walks the source's bodies once, copying the static and kinematic ones, growing a box around the
 * enabled static ones and collecting the enabled bullets as models for the balls. Step then
 * advances the copy and puts a ball back near the top when its position lies outside that box.
 * Later changes to the source do not reach the copy.
 */
#include "engine/physics/BarePhysicsBoard.h"

#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// The b2World owns the bodies, so balls holds plain pointers that nothing here deletes.
struct BarePhysicsBoard::Impl {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> balls;
    b2AABB bounds{};
    int velocityIterations = 8;
    int positionIterations = 3;
    int subSteps = 1;
    int servedAgain = 0;
};

namespace {

void CopyFixtures(const b2Body& from, b2Body& to) {
    for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef def;
        def.shape = f->GetShape();  // Box2D copies the shape
        def.density = f->GetDensity();
        def.friction = f->GetFriction();
        def.restitution = f->GetRestitution();
        def.isSensor = f->IsSensor();
        def.filter = f->GetFilterData();
        to.CreateFixture(&def);
    }
}

// Widens box by the fixtures of body. The first part replaces the zeroed box instead of joining
// it, which would pull the origin into the bounds; any carries that state from call to call.
void Grow(b2AABB& box, bool& any, const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, body.GetTransform(), child);
            if (!any) box = part;
            else box.Combine(part);
            any = true;
        }
}

}  // namespace

BarePhysicsBoard::BarePhysicsBoard(const PhysicsWorld& physics, int balls) : impl_(std::make_unique<Impl>()) {
    const b2World& source = physics.impl().box2dWorld();
    b2World& world = impl_->world;
    world.SetGravity(source.GetGravity());
    impl_->velocityIterations = physics.impl().velocityIterations;
    impl_->positionIterations = physics.impl().positionIterations;
    impl_->subSteps = std::max(1, physics.subSteps());

    // The table: every body that is not dynamic, where it stands now.
    const b2Body* ballTemplate = nullptr;
    std::vector<const b2Body*> ballsNow;
    bool any = false;
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            if (body->IsBullet() && body->IsEnabled()) {
                if (!ballTemplate) ballTemplate = body;
                ballsNow.push_back(body);
            }
            continue;
        }
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.enabled = body->IsEnabled();
        b2Body* copy = world.CreateBody(&def);
        CopyFixtures(*body, *copy);
        if (body->GetType() == b2_staticBody && body->IsEnabled()) Grow(impl_->bounds, any, *body);
    }
    if (!any) impl_->bounds = b2AABB{b2Vec2(-8.0f, -14.0f), b2Vec2(8.0f, 14.0f)};

    // The balls: copies of the first bullet, where the bullets are now.
    for (int i = 0; i < balls; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.allowSleep = false;
        const b2Body* at = ballsNow.empty() ? nullptr : ballsNow[static_cast<std::size_t>(i) % ballsNow.size()];
        // Balls beyond the number of bullets start beside the earlier ones: with 3 bullets, i = 4
        // takes bullet 1 and is shifted by 0.7 * (4 / 3) = 0.7, an integer division. It is reached
        // only when at is set, so the size is not zero.
        def.position = at ? at->GetPosition() + b2Vec2(0.7f * static_cast<float>(i / static_cast<int>(ballsNow.size())), 0.0f)
                          : b2Vec2(0.5f * static_cast<float>(i), 10.0f);
        def.linearVelocity = at ? at->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
        if (ballTemplate) {
            def.gravityScale = ballTemplate->GetGravityScale();
            def.linearDamping = ballTemplate->GetLinearDamping();
            def.angularDamping = ballTemplate->GetAngularDamping();
            def.fixedRotation = ballTemplate->IsFixedRotation();
        }
        b2Body* ball = world.CreateBody(&def);
        if (ballTemplate) {
            CopyFixtures(*ballTemplate, *ball);
            b2MassData mass;
            ballTemplate->GetMassData(&mass);
            // Set after the fixtures, since CreateFixture recomputes the mass from their densities
            // and would overwrite it.
            ball->SetMassData(&mass);
        } else {
            b2CircleShape circle;
            circle.m_radius = 0.3f;
            ball->CreateFixture(&circle, 1.0f);
        }
        impl_->balls.push_back(ball);
    }
}

BarePhysicsBoard::~BarePhysicsBoard() = default;

void BarePhysicsBoard::Step(float dt) {
    const int n = impl_->subSteps;
    // A dt of 0.02 with 2 sub-steps gives two steps of 0.01; the constructor keeps n at 1 or more.
    const float h = dt / static_cast<float>(n);
    for (int i = 0; i < n; ++i) impl_->world.Step(h, impl_->velocityIterations, impl_->positionIterations);
    impl_->world.ClearForces();

    // A ball that left the table comes back in at the top, a little apart from the others.
    const b2AABB& box = impl_->bounds;
    for (std::size_t i = 0; i < impl_->balls.size(); ++i) {
        b2Body* ball = impl_->balls[i];
        const b2Vec2 p = ball->GetPosition();
        if (p.y >= box.lowerBound.y && p.y <= box.upperBound.y && p.x >= box.lowerBound.x && p.x <= box.upperBound.x)
            continue;
        const float across = box.upperBound.x - box.lowerBound.x;
        // Four columns between 30% and 70% of the width: for x from -8 to 8, balls 0 to 3 land at
        // -3.2, about -1.07, about 1.07 and 3.2, and ball 4 reuses the first.
        const float x = box.lowerBound.x + across * (0.3f + 0.4f * static_cast<float>(i % 4) / 3.0f);
        ball->SetTransform(b2Vec2(x, box.upperBound.y - 3.0f), 0.0f);
        // Without this the ball would keep the speed it left with.
        ball->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        ball->SetAngularVelocity(0.0f);
        ++impl_->servedAgain;
    }
}

int BarePhysicsBoard::ballCount() const { return static_cast<int>(impl_->balls.size()); }

// Counts the copied table bodies and the balls together.
int BarePhysicsBoard::bodyCount() const { return impl_->world.GetBodyCount(); }

int BarePhysicsBoard::ballsServedAgain() const { return impl_->servedAgain; }

}  // namespace engine
