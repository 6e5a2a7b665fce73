/*
 * These tests fix the order and number of callbacks a behaviour receives from creation to
 * destruction. Recorders write Awake, OnEnable, Start, OnDisable and OnDestroy into the fixture's
 * journal as text, while Update is only counted, so a test compares the journal with the full
 * expected sequence and checks the counters apart from it. The split that matters throughout is
 * between what happens inside the call itself, such as waking or the emptying of a Ref, and what
 * waits for a frame run by Step, such as Start and deferred destruction. Many tests clear the
 * journal after a first Step to leave the start-up callbacks out of the comparison.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using scene_test::AddRecorder;
using scene_test::Journal;
using scene_test::Recorder;

namespace {

class LifecycleTest : public testing_support::EngineTest {
protected:
    // Registers a template of a parent with two children, each with a recorder.
    const Template* FamilyTemplate(std::function<void(Recorder&)> onAwake = {}) {
        rt().registry().AddTemplate("Family", [this, onAwake] {
            GameObject* parent = GameObject::Create("Parent");
            auto* p = AddRecorder(parent, journal, "P");
            // Setting onAwake after AddRecorder works only because a template's objects are woken
            // once the whole tree is built. Outside Instantiate, adding the recorder to an active
            // object runs Awake before AddRecorder returns, and a hook set here would come too
            // late.
            p->onAwake = onAwake;
            AddRecorder(GameObject::Create("A", parent->transform()), journal, "A");
            AddRecorder(GameObject::Create("B", parent->transform()), journal, "B");
            return parent;
        });
        return rt().registry().FindTemplate("Family");
    }
    Journal journal;
};

TEST_F(LifecycleTest, InstantiateWakesEveryObjectBeforeAnyStarts) {
    GameObject* root = Instantiate(*FamilyTemplate());
    ASSERT_NE(root, nullptr);
    // Awake and OnEnable ran inside Instantiate; Start waits for the frame.
    EXPECT_EQ(journal, (Journal{"P.Awake", "P.OnEnable", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    journal.clear();
    Step();
    // Start follows the same order as waking did, the parent before its children.
    EXPECT_EQ(journal, (Journal{"P.Start", "A.Start", "B.Start"}));
}

TEST_F(LifecycleTest, AwakeCanSeeSiblingsBuiltLaterInTheSameInstantiate) {
    bool sawChild = false;
    // The hook sits on the parent, the first to wake, and looks for the child that is built last.
    // Finding it shows that the builder had finished before the first Awake.
    Instantiate(*FamilyTemplate([&](Recorder& r) { sawChild = r.transform()->Find("B") != nullptr; }));
    EXPECT_TRUE(sawChild);
}

TEST_F(LifecycleTest, EnableRunsOnEveryActivationStartOnlyOnce) {
    GameObject* go = Create("Go");
    Recorder* r = AddRecorder(go, journal, "R");
    Step();
    // The first Step gives one Update. Each round adds a frame while inactive, which gives none,
    // and a frame while active, which gives one, so the total is 1 + 3 = 4. Start does not come
    // back with the later OnEnable calls.
    for (int i = 0; i < 3; ++i) {
        go->SetActive(false);
        Step();
        go->SetActive(true);
        Step();
    }
    const Journal expected{"R.Awake", "R.OnEnable", "R.Start",   "R.OnDisable", "R.OnEnable", "R.OnDisable",
                           "R.OnEnable", "R.OnDisable", "R.OnEnable"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(r->updates, 4);
}

TEST_F(LifecycleTest, SelfDeactivationInAwakeGetsNoEnable) {
    rt().registry().AddTemplate("Shy", [this] {
        GameObject* go = GameObject::Create("Shy");
        // The object is switched off during its own Awake, so the OnEnable that would normally
        // follow directly has to be dropped.
        AddRecorder(go, journal, "S")->onAwake = [](Recorder& r) { r.gameObject()->SetActive(false); };
        return go;
    });
    GameObject* go = Instantiate(*rt().registry().FindTemplate("Shy"));
    // Two frames pass while the object is inactive, to show that Start is held back as well as
    // OnEnable.
    Step(2);
    EXPECT_EQ(journal, (Journal{"S.Awake"}));
    // Awake counts as done, so this activation brings OnEnable alone and the next frame brings
    // Start.
    go->SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"S.Awake", "S.OnEnable", "S.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = Create("Later");
    // The object must be inactive before the recorder is added; on an active one, AddComponent
    // would wake it straight away.
    go->SetActive(false);
    AddRecorder(go, journal, "L");
    Step();
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"L.Awake", "L.OnEnable"}));
}

TEST_F(LifecycleTest, StartWaitsForEnableAndDisabledBehaviourGetsNoUpdate) {
    GameObject* go = Create("Go");
    Recorder* r = AddRecorder(go, journal, "R");
    // Awake and OnEnable already ran inside AddRecorder, and disabling adds OnDisable. Clearing
    // the journal afterwards leaves only what re-enabling causes.
    r->SetEnabled(false);
    journal.clear();
    Step(2);
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"R.OnEnable", "R.Start"}));
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringStartStartBeforeTheirFirstFrame) {
    GameObject* go = Create("Spawner");
    Recorder* spawner = AddRecorder(go, journal, "S");
    Recorder* child = nullptr;
    // The child wakes inside S.Start, and S.Start stands before C.Awake in the journal because
    // Recorder notes the callback before it runs the hook. The child's Start and first Update then
    // still fall within the same Step.
    spawner->onStart = [&](Recorder&) { child = AddRecorder(GameObject::Create("Child"), journal, "C"); };
    Step();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(journal, (Journal{"S.Awake", "S.OnEnable", "S.Start", "C.Awake", "C.OnEnable", "C.Start"}));
    EXPECT_EQ(child->updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredButHandlesEmptyAtOnce) {
    GameObject* parent = Create("Parent");
    GameObject* child = Create("Child", parent->transform());
    AddRecorder(parent, journal, "P");
    AddRecorder(child, journal, "C");
    Step();
    journal.clear();

    Ref<GameObject> parentRef(parent), childRef(child);
    Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);             // children go with their parent
    EXPECT_EQ(parent->name(), "Parent");  // memory lives until the frame ends
    // The Refs are already empty, but OnDisable and OnDestroy have not run yet; they come with the
    // frame.
    EXPECT_TRUE(journal.empty());
    Step();
    // Each object gets its OnDisable and OnDestroy as a pair, the parent's pair ahead of the
    // child's.
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

// Something destroyed first and then taken along by its parent in the same
// frame says goodbye once, and the parent's tree does not repeat it.
TEST_F(LifecycleTest, DestroyedBeforeItsParentInTheSameFrameIsDestroyedOnce) {
    struct Case {
        const char* name;
        bool childIsObject;  // else a second behaviour on the parent itself
    };
    for (const Case& c : {Case{"child object", true}, Case{"component of the parent", false}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject* parent = Create("Parent");
        AddRecorder(parent, journal, "P");
        // In the component case the holder is the parent itself, so recorders P and C sit on one
        // object and C alone is destroyed first.
        GameObject* holder = c.childIsObject ? Create("Child", parent->transform()) : parent;
        Recorder* first = AddRecorder(holder, journal, "C");
        Step();
        journal.clear();

        if (c.childIsObject) Destroy(holder);
        else Destroy(first);
        Destroy(parent);
        // The second frame would bring to light a goodbye repeated late.
        Step(2);
        // C comes first because it was destroyed first. Taken in tree order, P would lead, as in
        // the test above.
        EXPECT_EQ(journal, (Journal{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
    }
}

// A behaviour destroyed at once from inside a pass takes nothing from the
// behaviours after it: each of them gets its call exactly once.
TEST_F(LifecycleTest, DestroyImmediateDuringAPassKeepsThePassInStep) {
    std::vector<Recorder*> recorders;
    for (const char* name : {"A", "B", "C", "D"}) recorders.push_back(AddRecorder(Create(name), journal, name));
    Step();
    for (Recorder* r : recorders) r->updates = 0;
    Ref<GameObject> first(recorders[0]->gameObject());
    // B destroys A after A has had its turn. If A's entry were taken out of the list during the
    // pass, C would slide into B's place and miss its Update.
    recorders[1]->onUpdate = [first](Recorder&) {
        if (first) Runtime::Current()->DestroyImmediate(first.Get());
    };
    Step();
    EXPECT_FALSE(first);
    // Starts at 1 because recorders[0] belonged to the destroyed object and its pointer may no
    // longer be used.
    for (std::size_t i = 1; i < recorders.size(); ++i) EXPECT_EQ(recorders[i]->updates, 1) << recorders[i]->label;
}

// A pass goes through the behaviours in creation order and asks each one
// whether it takes the call when its turn comes: what an earlier one switches
// on or off counts for the later ones in the same pass, not for those passed.
TEST_F(LifecycleTest, SwitchingBehavioursDuringAPassCountsFromThereOn) {
    struct Case {
        const char* name;
        int actor;          // whose Update switches
        int target;         // who is switched
        bool enable;        // on (it was off since the frame before) or off
        int targetUpdates;  // the target's Updates in that frame
    };
    const Case cases[] = {
        {"a later one switched off misses its turn", 0, 2, false, 0},
        {"a later one switched on takes its turn", 0, 2, true, 1},
        {"an earlier one switched on waits for the next pass", 2, 0, true, 0},
        {"an earlier one switched off has had its turn", 2, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Recorder*> r;
        for (const char* name : {"A", "B", "C"}) r.push_back(AddRecorder(Create(name), journal, name));
        Step();
        // A target that is to be switched on must be off beforehand, and the Step after this puts
        // a full frame between the two switches.
        if (c.enable) r[static_cast<std::size_t>(c.target)]->SetEnabled(false);
        Step();
        for (Recorder* each : r) each->updates = 0;
        Recorder* target = r[static_cast<std::size_t>(c.target)];
        // The actor's hook runs again in the second Step below; the flag limits the switching to
        // the measured frame.
        bool switched = false;
        r[static_cast<std::size_t>(c.actor)]->onUpdate = [&switched, target, enable = c.enable](Recorder&) {
            if (switched) return;
            switched = true;
            target->SetEnabled(enable);
        };
        Step();
        EXPECT_EQ(target->updates, c.targetUpdates);
        Step();
        // A target left on gets one more Update in the next frame: the later one goes from 1 to 2,
        // the earlier one from 0 to 1. A target left off stays at its count.
        EXPECT_EQ(target->updates, c.targetUpdates + (c.enable ? 1 : 0));
        // Clears the field for the next case, and retires the hook that refers to this round's
        // switched variable before that goes out of scope.
        for (Recorder* each : r) Destroy(each->gameObject());
        Step();
    }
}

// An engine component may stop and restart its per-frame calls at run time.
TEST_F(LifecycleTest, CallbackFlagsChangedAtRunTimeTakeEffectAtOnce) {
    struct Ticker : Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
        // Update is called only while this bit is set. The cast brings the result of ~ back to the
        // width of the flags.
        void Want(bool on) {
            if (on) callbackFlags_ |= kWantsUpdate;
            else callbackFlags_ &= static_cast<std::uint8_t>(~kWantsUpdate);
        }
    };
    auto* ticker = Create("Ticker")->AddComponent<Ticker>();
    Step();
    EXPECT_EQ(ticker->updates, 1);
    ticker->Want(false);
    Step(2);
    EXPECT_EQ(ticker->updates, 1);
    ticker->Want(true);
    Step(2);
    // One Update before the pause, none during it and two after it make 3.
    EXPECT_EQ(ticker->updates, 3);
}

TEST_F(LifecycleTest, DestroyedObjectGetsNoFurtherCallbacks) {
    GameObject* go = Create("Go");
    int updates = 0;
    AddRecorder(go, journal, "R")->onUpdate = [&](Recorder&) { ++updates; };
    Step();
    EXPECT_EQ(updates, 1);
    // Destroyed from outside the frame: the next frame must not update it,
    // and a destroy inside the frame stops the rest of that frame too.
    Destroy(go);
    Step(3);
    EXPECT_EQ(updates, 1);

    GameObject* other = Create("Other");
    int otherUpdates = 0;
    // The killer's recorder is added before Other's, although Other was created first. Passes
    // follow the order of the behaviours, so K destroys Other before O's first Update and the
    // count stays 0.
    Recorder* killer = AddRecorder(Create("Killer"), journal, "K");
    AddRecorder(other, journal, "O")->onUpdate = [&](Recorder&) { ++otherUpdates; };
    killer->onUpdate = [ref = Ref<GameObject>(other)](Recorder&) { Destroy(ref.Get()); };
    Step(2);
    EXPECT_EQ(otherUpdates, 0);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsInGameTime) {
    GameObject* go = Create("Go");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // With game time standing still, a whole real second uses up none of the 0.5 s delay.
    rt().time().timeScale = 0.0;
    StepSeconds(1.0);
    EXPECT_TRUE(ref);
    rt().time().timeScale = 1.0;
    // Game time reaches 0.45 s here and 0.55 s after the next call, well to either side of the 0.5
    // s limit, so rounding cannot decide the outcome.
    StepSeconds(0.45);
    EXPECT_TRUE(ref);
    StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, HandleOfAFreedSlotStaysEmptyWhenTheSlotIsReused) {
    GameObject* a = Create("A");
    Ref<GameObject> stale(a);
    Destroy(a);
    Step();
    GameObject* b = Create("B");  // likely takes the freed slot
    // A handle that knew only its slot would now point at B; it has to tell the slot's former
    // occupant from the new one.
    EXPECT_FALSE(stale);
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST_F(LifecycleTest, FindObjectsOfTypeReturnsActiveOnesInCreationOrder) {
    Journal& j = journal;
    auto* a = AddRecorder(Create("A"), j, "A");
    auto* hidden = Create("Hidden");
    AddRecorder(hidden, j, "H");
    hidden->SetActive(false);
    auto* c = AddRecorder(Create("C"), j, "C");
    // Hidden's recorder was created between the other two and has been awake, but its object is
    // inactive now, so it counts only when inactive ones are asked for.
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, c}));
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASingleSceneLoad) {
    rt().registry().AddScene("One", [] { GameObject::Create("InOne"); });
    rt().registry().AddScene("Two", [] { GameObject::Create("InTwo"); });
    rt().LoadSceneNow("One");
    GameObject* keeper = Create("Keeper");
    AddRecorder(keeper, journal, "K");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> inOne(GameObject::Find("InOne"));
    // Without this check, a scene that failed to load would leave the Ref empty and let the later
    // EXPECT_FALSE pass for nothing.
    ASSERT_TRUE(inOne);
    SceneManager::LoadScene("Two");
    Step();
    EXPECT_FALSE(inOne);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("InTwo"), nullptr);
}

}  // namespace
