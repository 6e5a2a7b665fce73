/*
 * Drives the frame and the life of objects, behaviours and scenes. Step advances the clocks, then
 * runs input, starts, fixed steps, updates, rendering and audio in a fixed order, and frees
 * destroyed objects and switches scenes at the end. Refresh takes a behaviour through Awake,
 * OnEnable and a queued Start, while SyncCallbackLists keeps it in the sorted lists that
 * RunCallbacks walks. Destroy marks and queues; ProcessDestruction later sends the last callbacks
 * and frees the memory. Between BeginBuild and EndBuild new objects stay asleep, so builders can
 * set their values before Awake.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <thread>

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// Fixed steps run while the accumulator holds a step, give or take rounding.
constexpr double kStepSlack = 1e-9;

void LogRoutineError(const char* message) { Log::Exception(message); }
}  // namespace

Runtime* Runtime::Current() { return g_current; }

// Runtimes can nest: the one that was current is kept in previous_ and comes back when this one is
// destroyed. Seeding resets the single generator that runtimes share.
Runtime::Runtime(RuntimeOptions options) : options_(options), targetFrameRate_(options.targetFrameRate) {
    previous_ = g_current;
    g_current = this;
    Scheduler::Install(&scheduler_);
    SetRoutineErrorSink(&LogRoutineError);
    Random::InitState(options_.seed);
}

Runtime::~Runtime() {
    // Quit hooks go first, while objects and modules still exist. Routines are killed after the
    // objects, so OnDisable and OnDestroy still have working runners and anything they start is
    // dropped as well.
    RunHooks(Phase::Quit);
    DestroyAllObjects();
    scheduler_.KillAll();
    engineRoutines_.KillAll();
    // Modules go last, newest first: components unregistered from them above.
    hooks_.clear();
    while (!moduleOrder_.empty()) moduleOrder_.pop_back();
    modules_.clear();
    if (g_current == this) {
        g_current = previous_;
        Scheduler::Install(previous_ ? &previous_->scheduler_ : nullptr);
    }
}

// ---- Hooks ----------------------------------------------------------------

void Runtime::AddHook(Phase phase, int order, std::function<void()> hook, const void* owner) {
    Hook h{phase, order, std::move(hook), owner, false};
    // A hook may create a module (and so add hooks) while hooks run: hold the
    // change back until the running pass is over.
    if (runningHooks_ > 0) {
        pendingHooks_.push_back(std::move(h));
        return;
    }
    InsertHook(std::move(h));
}

void Runtime::InsertHook(Hook h) {
    // Keep hooks sorted by (phase, order), stable for equal keys.
    auto it = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
        // Phase decides first, then order. As upper_bound lands behind equal keys, a new hook of
        // order 5 among orders 0, 5, 5, 9 goes in just before the 9.
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(it, std::move(h));
}

// Waiting hooks can be erased at once, since no pass walks that list. During a pass the active
// ones are only flagged: erasing would shift the indexes RunHooks is using and could destroy the
// function that is being executed.
void Runtime::RemoveHooks(const void* owner) {
    pendingHooks_.erase(std::remove_if(pendingHooks_.begin(), pendingHooks_.end(),
                                       [owner](const Hook& h) { return h.owner == owner; }),
                        pendingHooks_.end());
    if (runningHooks_ > 0) {
        for (Hook& h : hooks_)
            if (h.owner == owner) h.removed = true;
        return;
    }
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [owner](const Hook& h) { return h.owner == owner; }),
                 hooks_.end());
}

void Runtime::RunHooks(Phase phase) {
    ++runningHooks_;
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase && !hooks_[i].removed) hooks_[i].fn();
    // This is a count and not a flag because a hook can lead to another RunHooks. Only the
    // outermost pass may change hooks_; an inner one doing so would move entries under the outer
    // loop.
    if (--runningHooks_ > 0) return;
    // Apply what the hooks changed while they ran.
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
    if (pendingHooks_.empty()) return;
    std::vector<Hook> pending;
    pending.swap(pendingHooks_);
    for (Hook& h : pending) InsertHook(std::move(h));
}

// ---- Frame ----------------------------------------------------------------

void Runtime::RunFrame() {
    const auto now = std::chrono::steady_clock::now();
    double delta = 0.0;
    // The first frame has no earlier one to measure from and steps by 0.
    if (haveLastFrame_) delta = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    haveLastFrame_ = true;
    Step(delta);
}

// A negative maxFrames runs until a quit is requested, and 0 runs nothing. At a target of 50 the
// budget is 20 ms, so a frame that took 12 ms sleeps for about 8. The sleep is part of the next
// delta, because RunFrame measures from frame start to frame start.
void Runtime::Run(std::int64_t maxFrames) {
    using clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
        const auto start = clock::now();
        RunFrame();
        ++frames;
        if (targetFrameRate_ > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / targetFrameRate_);
            const auto spent = clock::now() - start;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
}

void Runtime::Step(double realDelta) {
    // Callbacks find their runtime through Current() and the installed scheduler, so both point
    // here for the length of the step. Afterwards the earlier runtime returns; if there was none,
    // this one stays current.
    Runtime* saved = g_current;
    g_current = this;
    Scheduler::Install(&scheduler_);

    // 1. Clocks.
    if (realDelta < 0.0) realDelta = 0.0;
    // Caps the time one frame can add, so a long stall doesn't cause a burst of fixed steps. The
    // unscaled clock gets the capped value too and therefore falls behind real time after a stall.
    realDelta = std::min(realDelta, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    time_.deltaTime = realDelta * time_.timeScale;
    time_.time += time_.deltaTime;

    // 2. Input.
    RunHooks(Phase::Input);

    // 3. Pending Starts.
    RunPendingStarts();

    // 4. Fixed steps.
    time_.accumulator += time_.deltaTime;
    // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the
    // next frame. The slack can admit a step that is a hair short, leaving a tiny negative rest,
    // which is reset to 0 below. Without the check for a positive step size, a step of 0 would
    // loop forever.
    while (time_.accumulator + kStepSlack >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0.0) {
        time_.accumulator -= time_.fixedDeltaTime;
        FixedStep();
    }
    if (time_.accumulator < 0.0) time_.accumulator = 0.0;

    // 5. Update and what follows it.
    RunCallbacks(Behaviour::kWantsUpdate, &Behaviour::Update);
    engineRoutines_.Tick(time_.time, time_.unscaledTime);
    scheduler_.Runner(Segment::Update).Tick(time_.time, time_.unscaledTime);
    // Unscaled time is passed as the main clock here, so it keeps advancing while timeScale is 0.
    scheduler_.Runner(Segment::RealtimeUpdate).Tick(time_.unscaledTime, time_.unscaledTime);
    delayedCalls_.Tick(time_.time);
    RunHooks(Phase::AfterUpdate);

    // 6. Late update.
    RunCallbacks(Behaviour::kWantsLateUpdate, &Behaviour::LateUpdate);
    scheduler_.Runner(Segment::LateUpdate).Tick(time_.time, time_.unscaledTime);
    RunHooks(Phase::AfterLate);

    // 7. Render and audio.
    RunHooks(Phase::Render);
    RunHooks(Phase::Audio);

    // 8. End of frame.
    for (std::size_t i = 0; i < timedDestroys_.size();) {
        // Due times are in scaled time, so a pause holds them back. Destroy without a delay adds
        // nothing to this list, which keeps the index valid, and what it queues is freed by
        // ProcessDestruction just below. After an erase the next entry sits at i, so i only moves
        // on in the other branch.
        if (time_.time + kStepSlack >= timedDestroys_[i].due) {
            if (Object* o = timedDestroys_[i].object.Get()) Destroy(o);
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    ProcessDestruction();
    ProcessSceneSwitches();
    RunHooks(Phase::EndOfFrame);
    // Counted up last, because ProcessSceneSwitches compares a load's requestedFrame with the
    // number of the frame that is ending.
    ++time_.frameCount;

    g_current = saved ? saved : this;
    Scheduler::Install(&g_current->scheduler_);
}

namespace {
constexpr std::array<std::uint8_t, 3> kListFlags = {1, 2, 4};  // Behaviour's kWantsUpdate, kWantsFixedUpdate, kWantsLateUpdate

// Expects exactly one flag: whatever is not 1 or 2 ends up in list 2.
int ListOf(std::uint8_t flag) { return flag == kListFlags[0] ? 0 : flag == kListFlags[1] ? 1 : 2; }
}  // namespace

// Brings the three lists in line with the behaviour's present state. It must be called after a
// change to anything that want is computed from; a call without a change does nothing, as listed_
// records where the behaviour already is.
void Runtime::SyncCallbackLists(Behaviour& b) {
    for (int k = 0; k < kCallbackLists; ++k) {
        const std::uint8_t flag = kListFlags[static_cast<std::size_t>(k)];
        const bool want = b.enabledNow_ && b.started_ && !b.IsDestroyed() && (b.callbackFlags_ & flag) &&
                          !(b.unusedCallbacks_ & flag);
        const bool listed = (b.listed_ & flag) != 0;
        if (want == listed) continue;
        CallbackList& list = callbackLists_[static_cast<std::size_t>(k)];
        // Entries are sorted by sequence, and a hole keeps its sequence, so the search finds
        // either the behaviour's own old slot or the place where it belongs.
        auto it = std::lower_bound(list.entries.begin(), list.entries.end(), b.sequence_,
                                   [](const CallbackEntry& e, std::uint64_t seq) { return e.sequence < seq; });
        const bool found = it != list.entries.end() && it->sequence == b.sequence_;
        if (!want) {
            // Leave a hole: a pass running over this list keeps its place.
            if (found) {
                it->behaviour = nullptr;
                ++list.holes;
            }
            b.listed_ &= static_cast<std::uint8_t>(~flag);
            continue;
        }
        b.listed_ |= flag;
        if (found) {
            // Back into its own hole.
            it->behaviour = &b;
            --list.holes;
            continue;
        }
        list.entries.insert(it, CallbackEntry{b.sequence_, &b});
        // An insert shifts the entries behind it, so running passes must look up their place
        // again. Making or refilling a hole moves nothing and leaves the version alone.
        ++list.version;
    }
}

// Removes the holes in one go. RunCallbacks calls it only after the outermost pass has ended.
void Runtime::SweepCallbackLists() {
    for (CallbackList& list : callbackLists_) {
        if (list.holes == 0) continue;
        std::erase_if(list.entries, [](const CallbackEntry& e) { return e.behaviour == nullptr; });
        list.holes = 0;
        ++list.version;
    }
}

void Runtime::RunCallbacks(std::uint8_t flag, void (Behaviour::*callback)()) {
    // The pass walks the list in creation order and remembers where it is by
    // sequence, so behaviours enabled, disabled, created or freed by the
    // callbacks (DestroyImmediate included) never make it skip or repeat one.
    // Behaviours created during the pass have not started; they wait for the
    // next one, so the last sequence is taken up front.
    CallbackList& list = callbackLists_[static_cast<std::size_t>(ListOf(flag))];
    const std::uint64_t end = nextSequence_;
    std::uint64_t version = list.version;
    std::uint64_t last = 0;
    std::size_t i = 0;
    ++runningPasses_;
    for (;;) {
        // Did the entries move? Find our place again.
        if (list.version != version) {
            version = list.version;
            // Continues after the last sequence visited. With 3, 7, 9 in the list and last at 7, a
            // newly inserted 5 gives index 3, which is the 9: the 5 waits for the next pass, while
            // an inserted 8 would still be reached in this one.
            i = static_cast<std::size_t>(
                std::upper_bound(list.entries.begin(), list.entries.end(), last,
                                 [](std::uint64_t seq, const CallbackEntry& e) { return seq < e.sequence; }) -
                list.entries.begin());
        }
        if (i >= list.entries.size()) break;
        // The entry is copied because a callback can insert into the list and reallocate it.
        const CallbackEntry entry = list.entries[i++];
        if (entry.sequence >= end) break;
        last = entry.sequence;
        Behaviour* b = entry.behaviour;
        if (!b) continue;
        // Its class has no handler of its own (the default ran last time).
        if (b->unusedCallbacks_ & flag) {
            SyncCallbackLists(*b);
            continue;
        }
        if (!(b->callbackFlags_ & flag)) continue;
        (b->*callback)();
    }
    if (--runningPasses_ == 0) SweepCallbackLists();
}

// fixedTime moves before the callbacks, so they see the time of the step they are in. Engine
// routines waiting for a fixed step resume after the FixedStep hooks and before the FixedPostStep
// ones.
void Runtime::FixedStep() {
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    RunCallbacks(Behaviour::kWantsFixedUpdate, &Behaviour::FixedUpdate);
    scheduler_.Runner(Segment::FixedUpdate).Tick(time_.fixedTime, time_.unscaledTime, true);
    RunHooks(Phase::FixedPreStep);
    RunHooks(Phase::FixedStep);
    engineRoutines_.TickFixed();
    RunHooks(Phase::FixedPostStep);
    time_.inFixedStep = false;
}

void Runtime::RunPendingStarts() {
    // Objects created by a Start start in this same pass, before their first frame.
    while (!pendingStarts_.empty()) {
        // The batch is swapped out so that a Start can queue more behaviours without disturbing
        // this loop; both vectors keep their capacity. ForgetBehaviour nulls entries of the batch
        // instead of erasing them, hence the null check.
        startScratch_.swap(pendingStarts_);
        pendingStarts_.clear();
        for (Behaviour* b : startScratch_) {
            if (!b || b->IsDestroyed()) continue;
            b->startQueued_ = false;
            // A behaviour disabled while it waited is dropped here. Its startQueued_ is already
            // cleared, so Refresh queues it again at the next enable.
            if (b->started_ || !b->enabledNow_) continue;
            // Set before the sync, which lists only started behaviours, and before Start, so that
            // a Start disabling its own behaviour takes it out of the lists again.
            b->started_ = true;
            SyncCallbackLists(*b);
            b->Start();
        }
        startScratch_.clear();
    }
}

// ---- Lifecycle ------------------------------------------------------------

void Runtime::RegisterObject(GameObject* object) {
    object->runtime_ = this;
    // The object's own index lets ProcessDestruction remove it without a search.
    object->runtimeIndex_ = objects_.size();
    objects_.push_back(object);
}

GameObject* Runtime::CreateGameObject(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    RegisterObject(go);
    // Objects made by a scene builder belong to the scene being built, others to the active scene.
    go->scene_ = buildingScene_ != 0 ? buildingScene_ : activeScene_;
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->RefreshActiveInHierarchy(parent->gameObject()->activeInHierarchy());
    }
    if (buildDepth_ > 0) {
        go->pendingWake_ = true;
        pendingWake_.push_back(go);
    }
    return go;
}

void Runtime::OnComponentAdded(GameObject& owner, Component& component) {
    auto* b = component.AsBehaviour();
    if (!b) return;
    // Sequences only grow, so they give the creation order by which the callback lists are sorted.
    b->sequence_ = nextSequence_++;
    behaviours_.push_back(b);
    // Outside a build, Awake and OnEnable run inside the call that adds the component. The
    // object's own flag decides, so adding to an object that is already awake takes effect at once
    // even during a build.
    if (!owner.pendingWake_) Refresh(*b);
}

// Compares what the behaviour should be with what it was last told, and sends the callback that is
// due. enabled_ is the wish, while enabledNow_ says that OnEnable was sent and not yet matched by
// OnDisable, so repeated calls send nothing twice.
void Runtime::Refresh(Behaviour& b) {
    GameObject* go = b.gameObject();
    const bool alive = !b.IsDestroyed() && go && !go->IsDestroyed() && !go->pendingWake_;
    const bool active = alive && go->activeInHierarchy();

    if (active && !b.awake_) {
        // Set before the call, so that a Refresh caused from inside Awake doesn't run Awake again.
        b.awake_ = true;
        b.Awake();
        // Awake may have deactivated the object or disabled the behaviour.
        if (b.IsDestroyed() || !go->activeInHierarchy()) return;
    }
    const bool want = active && b.awake_ && b.enabled_;
    if (want && !b.enabledNow_) {
        b.enabledNow_ = true;
        SyncCallbackLists(b);
        b.OnEnable();
        // OnEnable may have disabled the behaviour again; the nested Refresh has then sent
        // OnDisable and cleared enabledNow_, and no Start is queued.
        if (!b.started_ && !b.startQueued_ && b.enabledNow_) {
            b.startQueued_ = true;
            pendingStarts_.push_back(&b);
        }
    } else if (!want && b.enabledNow_) {
        b.enabledNow_ = false;
        SyncCallbackLists(b);
        b.OnDisable();
    }
}

void Runtime::OnEnabledChanged(Behaviour& behaviour) {
    if (behaviour.gameObject() && behaviour.gameObject()->runtime_ == this) Refresh(behaviour);
}

void Runtime::OnCallbackFlagsChanged(Behaviour& behaviour) {
    if (behaviour.gameObject()->runtime_ == this) SyncCallbackLists(behaviour);
}

void Runtime::WakeTree(GameObject& root) {
    // Parent first, then children in order; each object's behaviours in order.
    // The lists are copied, as Awake may add components and children; the
    // copies live on shared stacks so that activating a tree allocates nothing
    // once the stacks have grown (each level gives back what it took).
    const std::size_t behavioursFrom = wakeBehaviours_.size();
    for (auto& c : root.components_)
        if (auto* b = c->AsBehaviour()) wakeBehaviours_.push_back(b);
    const std::size_t behavioursTo = wakeBehaviours_.size();
    // Goes by index because a nested WakeTree pushes onto the same vector and may reallocate it.
    // Entries freed meanwhile have been set to null.
    for (std::size_t i = behavioursFrom; i < behavioursTo; ++i) {
        Behaviour* b = wakeBehaviours_[i];
        if (!b || b->IsDestroyed()) continue;
        Refresh(*b);
    }
    wakeBehaviours_.resize(behavioursFrom);

    const std::size_t childrenFrom = wakeChildren_.size();
    for (Transform* child : root.transform_->children()) wakeChildren_.push_back(child);
    const std::size_t childrenTo = wakeChildren_.size();
    for (std::size_t i = childrenFrom; i < childrenTo; ++i) {
        Transform* t = wakeChildren_[i];
        if (t && !t->gameObject()->IsDestroyed()) WakeTree(*t->gameObject());
    }
    wakeChildren_.resize(childrenFrom);
}

// Ends only the engine routines, found by each behaviour's instance ID; delayed calls and the
// scheduler's runners are not touched. Disabling a single behaviour doesn't come through here, so
// Refresh leaves its routines running.
void Runtime::StopRoutinesInTree(GameObject& root) {
    for (auto& c : root.components_)
        if (c->AsBehaviour()) engineRoutines_.KillOwner(c->GetInstanceID());
    for (Transform* child : root.transform_->children()) StopRoutinesInTree(*child->gameObject());
}

void Runtime::OnActiveChanged(GameObject& root, bool wasActiveInHierarchy) {
    // Objects still under construction are skipped, as EndBuild looks at their final state.
    // Comparing the state in the hierarchy means that switching on a child of an inactive parent
    // has no effect here.
    if (root.pendingWake_ || root.IsDestroyed()) return;
    if (root.activeInHierarchy() && !wasActiveInHierarchy) {
        WakeTree(root);
    } else if (!root.activeInHierarchy() && wasActiveInHierarchy) {
        WakeTree(root);  // Refresh sends OnDisable where it is due
        StopRoutinesInTree(root);
    }
}

void Runtime::BeginBuild() { ++buildDepth_; }

void Runtime::EndBuild() {
    if (buildDepth_ == 0) return;
    // Builds nest, and only the outermost one wakes anything: a template instantiated inside a
    // scene builder wakes together with the scene.
    if (--buildDepth_ > 0) return;
    // Wake everything the build created, in creation order, parents first.
    std::vector<GameObject*> created;
    created.swap(pendingWake_);
    // All flags are cleared before the first Awake, because Refresh ignores objects that carry
    // one. An Awake that enables or activates a later object of the same build would otherwise
    // have no effect on it.
    for (GameObject* go : created) go->pendingWake_ = false;
    for (GameObject* go : created) {
        if (go->IsDestroyed()) continue;
        std::vector<Behaviour*> list;
        for (auto& c : go->components_)
            if (auto* b = c->AsBehaviour()) list.push_back(b);
        for (Behaviour* b : list)
            if (!b->IsDestroyed()) Refresh(*b);
    }
}

GameObject* Runtime::Instantiate(const Template& source, const Vector3* position, const Quaternion* rotation,
                                 Transform* parent) {
    if (!source.build) return nullptr;
    BeginBuild();
    GameObject* root = nullptr;
    try {
        root = source.build();
    } catch (const std::exception& e) {
        // The exception stops here so that EndBuild still runs. If buildDepth_ stayed raised,
        // objects created later would never wake.
        Log::Exception(std::string("Exception: ") + e.what());
    }
    if (root) {
        // Parent, position and rotation are set before EndBuild, so Awake already sees them.
        // Position and rotation come after the parent, which would otherwise change what they
        // mean.
        if (parent) root->transform()->SetParent(parent, false);
        if (position) root->transform()->SetPosition(*position);
        if (rotation) root->transform()->SetRotation(*rotation);
        // "LevelResources/Level10000_1" gives "Level10000_1". Without a slash, rfind returns npos,
        // and npos + 1 wraps to 0, which keeps the whole name.
        if (root->name().find("(Clone)") == std::string::npos) root->set_name(source.name.substr(source.name.rfind('/') + 1));
    }
    EndBuild();
    return root && !root->IsDestroyed() ? root : nullptr;
}

// Only marks and unlists, so the tree gets no further updates; OnDisable and OnDestroy follow in
// ProcessDestruction.
void Runtime::MarkDestroyedTree(GameObject& root) {
    root.MarkDestroyed();
    for (auto& c : root.components_) {
        c->MarkDestroyed();
        if (Behaviour* b = c->AsBehaviour()) SyncCallbackLists(*b);
        // A destroyed object's routines and delayed calls must not run again,
        // not even in what is left of this frame.
        engineRoutines_.KillOwner(c->GetInstanceID());
        delayedCalls_.CancelOwner(c->GetInstanceID());
    }
    for (Transform* child : root.transform_->children()) MarkDestroyedTree(*child->gameObject());
}

void Runtime::Destroy(Object* object, float delay) {
    // As marking happens at once, a second Destroy of the same object, or of a child in a marked
    // tree, ends here and is not queued twice.
    if (!object || object->IsDestroyed()) return;
    if (delay > 0.0f) {
        // Held through a Ref, since the object may be gone before it is due.
        timedDestroys_.push_back({Ref<Object>(object), time_.time + delay});
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the transform component is not allowed; destroy the game object instead");
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkDestroyedTree(*go);
    } else if (!dynamic_cast<Component*>(object)) {
        // Assets (materials and the like) belong to whoever made them: they
        // only read as destroyed from now on.
        object->MarkDestroyed();
        return;
    } else {
        object->MarkDestroyed();
        if (Behaviour* b = static_cast<Component*>(object)->AsBehaviour()) SyncCallbackLists(*b);
        engineRoutines_.KillOwner(object->GetInstanceID());
        delayedCalls_.CancelOwner(object->GetInstanceID());
    }
    pendingDestroy_.push_back(object);
}

// Empties the whole queue, so objects destroyed earlier in the frame are freed here as well.
void Runtime::DestroyImmediate(Object* object) {
    Destroy(object);
    ProcessDestruction();
}

void Runtime::RetireBehaviour(Behaviour& b) {
    // Destroyed on its own earlier in this frame, and now with its parent: once is enough.
    if (b.retired_) return;
    b.retired_ = true;
    if (b.enabledNow_) {
        b.enabledNow_ = false;
        SyncCallbackLists(b);
        b.OnDisable();
    }
    // A behaviour that never woke gets no OnDestroy. The kills below are repeated because the
    // callbacks may have started new routines or delayed calls.
    if (b.awake_) b.OnDestroy();
    engineRoutines_.KillOwner(b.GetInstanceID());
    delayedCalls_.CancelOwner(b.GetInstanceID());
}

// Must run before a behaviour's memory is freed. Slots are set to null and not erased, because
// loops further up the stack may be walking these lists; ProcessDestruction compacts behaviours_
// and pendingStarts_ later.
void Runtime::ForgetBehaviour(Behaviour* b) {
    for (auto& slot : behaviours_)
        if (slot == b) slot = nullptr;
    for (Behaviour*& s : startScratch_)
        if (s == b) s = nullptr;
    for (Behaviour*& s : pendingStarts_)
        if (s == b) s = nullptr;
    for (Behaviour*& s : wakeBehaviours_)
        if (s == b) s = nullptr;
    b->enabledNow_ = false;
    b->started_ = false;
    SyncCallbackLists(*b);
    behavioursDirty_ = true;
}

void Runtime::DestroyTree(GameObject& root) {
    // Callbacks first, parents before children: OnDisable, then OnDestroy.
    std::vector<Behaviour*> list;
    for (auto& c : root.components_)
        if (auto* b = c->AsBehaviour()) list.push_back(b);
    for (Behaviour* b : list) RetireBehaviour(*b);
    std::vector<Transform*> children = root.transform_->children();
    for (Transform* child : children) DestroyTree(*child->gameObject());
}

void Runtime::ProcessDestruction() {
    // OnDestroy may destroy more; loop until nothing is left.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        // The whole batch gets its callbacks before any of it is freed. What those callbacks
        // destroy collects in the emptied queue for the next round.
        batch.swap(pendingDestroy_);
        std::vector<GameObject*> deadObjects;
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyTree(*go);
                deadObjects.push_back(go);
                continue;
            }
            // A single component.
            auto* c = static_cast<Component*>(o);
            if (auto* b = c->AsBehaviour()) RetireBehaviour(*b);
        }
        // Free memory: components on their own, then whole trees.
        for (Object* o : batch) {
            if (dynamic_cast<GameObject*>(o)) continue;
            auto* c = static_cast<Component*>(o);
            GameObject* owner = c->gameObject();
            // Its owner may be going too; then the tree frees it.
            if (!owner || owner->IsDestroyed()) continue;
            if (Behaviour* b = c->AsBehaviour()) ForgetBehaviour(b);
            auto& comps = owner->components_;
            for (auto it = comps.begin(); it != comps.end(); ++it)
                if (it->get() == c) {
                    comps.erase(it);
                    break;
                }
            behavioursDirty_ = true;
        }
        for (GameObject* go : deadObjects) {
            // Takes the tree out of a surviving parent's child list. A child queued before its
            // parent also leaves here, so the parent's tree, freed later, no longer contains it.
            go->transform_->DetachFromParent();
            std::vector<GameObject*> tree;
            std::vector<GameObject*> stack{go};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                tree.push_back(g);
                for (Transform* child : g->transform_->children()) stack.push_back(child->gameObject());
            }
            for (GameObject* g : tree) {
                for (auto& c : g->components_)
                    if (auto* b = c->AsBehaviour()) ForgetBehaviour(b);
                // Swap-remove from the object list.
                const std::size_t idx = g->runtimeIndex_;
                // Removing index 2 of 5 moves the object at 4 into slot 2 and sets its index to 2.
                // For the last object this is a harmless assignment to itself.
                objects_[idx] = objects_.back();
                objects_[idx]->runtimeIndex_ = idx;
                objects_.pop_back();
            }
            // An activation further up the stack (DestroyImmediate in an
            // OnEnable) must not visit what is freed here.
            for (Transform*& t : wakeChildren_)
                if (t && t->gameObject()->IsDestroyed() &&
                    std::find(tree.begin(), tree.end(), t->gameObject()) != tree.end())
                    t = nullptr;
            for (GameObject* g : tree) {
                // Links are cut throughout the tree before the first delete, so none leads to a
                // freed object, whatever the order.
                g->transform_->children_.clear();
                g->transform_->parent_ = nullptr;
            }
            for (GameObject* g : tree) delete g;
            behavioursDirty_ = true;
        }
    }
    if (behavioursDirty_) {
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        behavioursDirty_ = false;
    }
    // A pending Start of a freed behaviour must not be touched again.
    std::erase(pendingStarts_, nullptr);
}

void Runtime::DestroyAllObjects() {
    for (GameObject* go : objects_)
        if (!go->transform_->parent_ && !go->IsDestroyed()) {
            MarkDestroyedTree(*go);
            pendingDestroy_.push_back(go);
        }
    ProcessDestruction();
    // Anything still here was orphaned by a failed callback; free it anyway.
    for (GameObject* go : objects_) delete go;
    objects_.clear();
    behaviours_.clear();
    pendingStarts_.clear();
    for (CallbackList& list : callbackLists_) list = CallbackList{};
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Scene changes look only at the scene_ of roots, so the mark goes on the root and keeps the
    // whole hierarchy, even when a child was passed.
    GameObject* root = object->transform_->root()->gameObject();
    root->scene_ = kPersistentScene;
}

// ---- Scenes ---------------------------------------------------------------

Scene Runtime::activeScene() const {
    for (const Scene& s : scenes_)
        if (s.handle == activeScene_) return s;
    return {};
}

// Asked for in frame 10, the load is stored with frame 9 and so passes the one-frame wait in
// ProcessSceneSwitches at the end of frame 10.
bool Runtime::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!registry_.HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    op->Advance(0.9f);
    // A plain load switches at this frame's end.
    pendingLoads_.push_back({op, std::string(name), mode, time_.frameCount - 1});
    return true;
}

// Asked for in frame 10, it is stored with 10, held at the end of that frame and considered at the
// end of frame 11. An unregistered scene gives null.
std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!registry_.HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    pendingLoads_.push_back({op, std::string(name), mode, time_.frameCount});
    return op;
}

// Builds inside the call. In Single mode the non-persistent objects are freed before it returns,
// so callers must not use pointers to them afterwards.
bool Runtime::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    if (!registry_.HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    BuildScene(std::string(name), mode);
    return true;
}

bool Runtime::UnloadScene(std::string_view name) {
    for (const Scene& s : scenes_)
        if (s.name == name) {
            pendingUnloads_.push_back(std::string(name));
            return true;
        }
    return false;
}

void Runtime::BuildScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Everything but the persistent objects goes, with its callbacks.
        for (GameObject* go : objects_)
            if (!go->transform_->parent_ && !go->IsDestroyed() && go->scene_ != kPersistentScene) {
                MarkDestroyedTree(*go);
                pendingDestroy_.push_back(go);
            }
        ProcessDestruction();
        scenes_.clear();
    }
    Scene scene;
    scene.handle = nextSceneHandle_++;
    scene.name = name;
    scene.buildIndex = registry_.BuildIndexOf(name);
    scene.isLoaded = true;
    scenes_.push_back(scene);
    // An additive load leaves the active scene as it is unless there is none, which 0 stands for.
    if (mode == LoadSceneMode::Single || activeScene_ == 0) activeScene_ = scene.handle;

    const SceneBuilder* builder = registry_.FindScene(name);
    // Saved because a builder can itself load a scene. It is restored before EndBuild, so objects
    // created by the Awakes there go to the active scene.
    const int savedBuilding = buildingScene_;
    buildingScene_ = scene.handle;
    BeginBuild();
    try {
        if (builder && *builder) (*builder)();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception: ") + e.what());
    }
    buildingScene_ = savedBuilding;
    EndBuild();
}

void Runtime::ProcessSceneSwitches() {
    for (const std::string& name : pendingUnloads_) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
        if (it == scenes_.end()) continue;
        const int handle = it->handle;
        for (GameObject* go : objects_)
            if (!go->transform_->parent_ && !go->IsDestroyed() && go->scene_ == handle) {
                MarkDestroyedTree(*go);
                pendingDestroy_.push_back(go);
            }
        ProcessDestruction();
        scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.handle == handle; }));
        if (activeScene_ == handle) activeScene_ = scenes_.empty() ? 0 : scenes_.front().handle;
    }
    pendingUnloads_.clear();

    if (pendingLoads_.empty()) return;
    std::vector<PendingSceneLoad> loads;
    // Loads requested while a scene is being built land in the emptied list, along with those held
    // back, and wait for the next frame's end.
    loads.swap(pendingLoads_);
    for (auto& load : loads) {
        // Loading takes at least a frame; then it waits at 0.9 for permission.
        if (load.requestedFrame >= time_.frameCount) {
            pendingLoads_.push_back(std::move(load));
            continue;
        }
        load.op->Advance(0.9f);
        if (!load.op->allowSceneActivation) {
            pendingLoads_.push_back(std::move(load));
            continue;
        }
        BuildScene(load.name, load.mode);
        // Reported only after BuildScene has returned, so a finished operation means that the
        // scene's builder has run.
        load.op->Finish();
    }
}

}  // namespace engine
