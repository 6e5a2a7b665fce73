/*
 * Checks how renderers share materials, how properties are stored, and how they show up in drawn
 * pixels. The first test gives two renderers one material and watches when a change to either side
 * is seen by the other. The second works on a bare material without any renderer. The third draws
 * a square through a software canvas and compares its centre pixel with the expected colours.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/SoftwareCanvas.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MaterialTest : public testing_support::EngineTest {
protected:
    // Passes the pointer on without copying, so renderers given the same m share one material
    // until one of them asks for material().
    SpriteRenderer* WithMaterial(const char* name, const std::shared_ptr<Material>& m) {
        auto* r = Create(name)->AddComponent<SpriteRenderer>();
        r->SetSprite(SpriteLibrary::Get("Square"));
        r->SetSharedMaterial(m);
        return r;
    }
};

TEST_F(MaterialTest, ReadingMaterialGivesThisRendererItsOwnCopy) {
    auto shared = Material::Create("Neon");
    shared->SetColor("_EmissionColor", Color::Cyan());
    shared->SetFloat("_Speed", 2.0f);
    SpriteRenderer* a = WithMaterial("a", shared);
    SpriteRenderer* b = WithMaterial("b", shared);

    // This first call makes the copy, so it has to come after the shared values are set and before
    // the edits below, which show that the two have parted.
    Material* own = a->material();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(own->name(), "Neon (Instance)");
    EXPECT_EQ(own->GetColor("_EmissionColor"), Color::Cyan());  // copied, not reset
    EXPECT_FLOAT_EQ(own->GetFloat("_Speed"), 2.0f);
    EXPECT_EQ(a->material(), own);        // once made, the same copy
    EXPECT_EQ(a->sharedMaterial(), own);  // and it is what the renderer draws with

    own->SetColor(Color::Red());
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::White());

    // Changing the shared material reaches everyone still sharing it.
    shared->SetMainTextureOffset({0, 0.25f});
    EXPECT_EQ(b->sharedMaterial()->mainTextureOffset(), Vector2(0, 0.25f));
    // The copy was taken before the offset changed, so it keeps the old value.
    EXPECT_EQ(own->mainTextureOffset(), Vector2(0, 0));
    // b was read only through sharedMaterial(), which makes no copy.
    EXPECT_FALSE(b->hasOwnMaterial());
}

TEST_F(MaterialTest, PropertiesByNameAndById) {
    Material m("m");
    const int id = Material::PropertyToID("_Color1");
    EXPECT_EQ(Material::PropertyToID("_Color1"), id);
    EXPECT_NE(Material::PropertyToID("_Color2"), id);
    // Asking for an ID registers the name but gives the material no value.
    EXPECT_FALSE(m.HasProperty(id));
    m.SetColor(id, Color::Green());
    EXPECT_TRUE(m.HasProperty("_Color1"));
    EXPECT_EQ(m.GetColor("_Color1"), Color::Green());
    // Missing values read as zero, scale as one.
    EXPECT_EQ(m.GetColor("_Missing"), Color::Clear());
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(m.GetTextureScale("_Missing"), Vector2(1, 1));
    m.SetVector("_Dir", {1, 2, 3, 4});
    EXPECT_EQ(m.GetVector("_Dir"), Vector4(1, 2, 3, 4));
    Sprite* tex = SpriteLibrary::Get("Glow");
    m.SetTexture("_Second", tex);
    m.SetTextureOffset("_Second", {0.5f, 0});
    EXPECT_EQ(m.GetTexture("_Second"), tex);
    EXPECT_EQ(m.GetTextureOffset("_Second"), Vector2(0.5f, 0));
    // A texture stored under another name leaves the main texture unset.
    EXPECT_EQ(m.mainTexture(), nullptr);
}

// The backend maps the known properties: _Color tints, _EmissionColor adds light.
TEST_F(MaterialTest, KnownPropertiesChangeThePixels) {
    render_test::SoftwareCanvas canvas(54, 96);
    ASSERT_TRUE(canvas.ok());
    GameObject* cam = Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(1.0f);
    SpriteRenderer* r = WithMaterial("square", Material::Create("plain"));
    r->transform()->SetLocalScale({3, 3, 1});
    // The renderer's grey multiplies the material colour: red (1, 0, 0) becomes (0.5, 0, 0), the
    // "tinted" case. A red material leaves no blue, so the blue in "glowing" can come only from
    // the emission.
    r->SetColor(Color(0.5f, 0.5f, 0.5f));

    struct Case {
        const char* what;
        Color materialColor;
        Color emission;
        Color expected;
    };
    const Case cases[] = {
        {"plain", Color::White(), Color::Clear(), {0.5f, 0.5f, 0.5f}},
        {"tinted", Color::Red(), Color::Clear(), {0.5f, 0.0f, 0.0f}},
        {"glowing", Color::Red(), Color(0, 0, 1, 0.5f), {0.5f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        // Both properties are set on every pass because the renderer keeps the same material copy,
        // and a value from the previous case would otherwise carry over.
        r->material()->SetColor(c.materialColor);
        r->material()->SetColor("_EmissionColor", c.emission);
        canvas.Draw(rt().Module<RenderModule>());
        const Color px = canvas.Centre();
        // The tolerance absorbs 8-bit rounding: 0.5 is stored as 127 or 128 of 255, which reads
        // back as 0.498 or 0.502.
        EXPECT_NEAR(px.r, c.expected.r, 0.03f) << c.what;
        EXPECT_NEAR(px.g, c.expected.g, 0.03f) << c.what;
        EXPECT_NEAR(px.b, c.expected.b, 0.03f) << c.what;
    }
}

}  // namespace
