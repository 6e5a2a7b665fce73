/*
 * Counts how play used the board by comparing game state at different moments. The stored counters
 * are read whole in Begin and again in End, and the differences become counts; everything else is
 * compared in Frame with what the previous call remembered, so a change that comes and goes
 * between two calls is not seen. NewBoard forgets what was remembered about the board but leaves
 * the counts alone, so they add up over several boards.
 */
#include "bench/sim/FeatureTally.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/board/Dropper.h"
#include "game/board/RainbowRoadEnd.h"
#include "game/board/RampManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/ui/GameHudController.h"

namespace sim {

namespace {

using orvane::GlobalDeclarations;

// Reserved up front so that Frame need not allocate for its floor lists; more balls than this only
// make the vectors grow.
constexpr std::size_t kBallCapacity = 64;

// The stored counters the game raises: per mission kind, and the running
// totals of stars, energy atoms and seats.
struct Stored {
    const char* name;
    // Points at the game's own key string, so ReadStored looks up whatever that string holds when
    // it runs.
    const std::string* key;
};

std::vector<Stored> MissionKeys() {
    return {{"collect_energy", &GlobalDeclarations::CollectEnergy},
            {"hit_targets", &GlobalDeclarations::HitTargets},
            {"activate_multiball", &GlobalDeclarations::ActivateMultiball},
            {"collect_stars", &GlobalDeclarations::CollectStars},
            {"get_points", &GlobalDeclarations::GetPoints},
            {"activate_letters", &GlobalDeclarations::ActivateLetters},
            {"defeat_worm", &GlobalDeclarations::DefeatWorm},
            {"clear_theater", &GlobalDeclarations::ClearTheater},
            {"secret_mission", &GlobalDeclarations::SecretMission}};
}

constexpr const char* kStars = "total_stars";
constexpr const char* kEnergy = "total_energy";
constexpr const char* kSeats = "total_seats";
constexpr const char* kTargets = "total_targets";

// A name missing from either map counts as 0, and a counter that went down gives 0, not a negative
// count: 7 at the end and 4 at the start give 3, while 2 and 4 give 0.
std::int64_t Delta(const std::map<std::string, std::int64_t>& end, const std::map<std::string, std::int64_t>& start,
                   const std::string& name) {
    const auto e = end.find(name);
    const auto s = start.find(name);
    const std::int64_t a = e == end.end() ? 0 : e->second;
    const std::int64_t b = s == start.end() ? 0 : s->second;
    return std::max<std::int64_t>(a - b, 0);
}

}  // namespace

FeatureTally::FeatureTally() {
    floors_.reserve(kBallCapacity);
    nextFloors_.reserve(kBallCapacity);
}

std::map<std::string, std::int64_t> FeatureTally::ReadStored() const {
    std::map<std::string, std::int64_t> out;
    for (const Stored& s : MissionKeys()) out[s.name] = orvane::HelperMethods::GetInt(*s.key, 0);
    out[kStars] = orvane::HelperMethods::GetInt(GlobalDeclarations::TotalStars, 0);
    out[kEnergy] = orvane::HelperMethods::GetInt(GlobalDeclarations::TotalEnergy, 0);
    out[kSeats] = orvane::HelperMethods::GetInt(GlobalDeclarations::TotalSeats, 0);
    out[kTargets] = orvane::HelperMethods::GetInt(GlobalDeclarations::TotalTargets, 0);
    return out;
}

void FeatureTally::Begin() { storedAtStart_ = ReadStored(); }

void FeatureTally::NewBoard() {
    floors_.clear();
    balloons_.clear();
    rampManagers_.clear();
    lookForParts_ = true;
    wasMultiball_ = false;
    lastCoins_ = 0;
}

// Each list is filled only while it is empty, so retrying for one never adds the other's entries
// twice. The current state is stored with each entry, so a balloon already hit when found is not
// counted as popped.
void FeatureTally::FindBoardParts() {
    // The balloons register with the mission manager on their first frame,
    // so the list is read once it has filled.
    if (balloons_.empty())
        if (const orvane::OrvaneMissionManager* missions = orvane::OrvaneMissionManager::Instance.Get())
            for (const engine::Ref<orvane::Dropper>& dropper : missions->Droppers)
                if (const orvane::Dropper* d = dropper.Get()) balloons_.push_back({dropper, d->IsHit()});
    // The rainbow road ramp's manager waits switched off; its road's end knows it.
    if (rampManagers_.empty())
        for (orvane::RainbowRoadEnd* end : engine::FindObjectsOfType<orvane::RainbowRoadEnd>(true))
            if (const orvane::RampManager* manager = end->RampManager.Get())
                rampManagers_.push_back({end->RampManager, manager->gameObject()->activeSelf()});
    // Frame searches again until both lists have something in them.
    lookForParts_ = balloons_.empty() || rampManagers_.empty();
}

void FeatureTally::Frame(std::span<const BallSample> balls, bool forcing) {
    if (lookForParts_) FindBoardParts();

    // The floors: a ball's layer is its floor.
    nextFloors_.clear();
    for (const BallSample& ball : balls) {
        const auto known = std::find_if(floors_.begin(), floors_.end(), [&](const BallFloor& f) { return f.id == ball.id; });
        // A ball not seen in the last frame is taken to come from the Ball layer, so one that
        // first shows up on HigherFloor counts as a ramp run. Staying there for ten frames still
        // counts once.
        const int before = known == floors_.end() ? GlobalDeclarations::Layers::Ball : known->layer;
        if (ball.layer != before) {
            if (ball.layer == GlobalDeclarations::Layers::HigherFloor) ++counts_.rampRuns;
            if (ball.layer == GlobalDeclarations::Layers::SecondFloorBall) ++counts_.secondFloorVisits;
        }
        nextFloors_.push_back({ball.id, ball.layer});
    }
    // The new list holds this frame's balls only, so balls that are gone drop out here, and
    // swapping keeps both buffers for reuse.
    floors_.swap(nextFloors_);

    for (Flag& balloon : balloons_) {
        const orvane::Dropper* d = balloon.dropper.Get();
        const bool hit = d && d->IsHit();
        if (hit && !balloon.hit) ++counts_.balloonsPopped;
        // Following the flag down as well as up lets a balloon that is reset count again at its
        // next hit.
        balloon.hit = hit;
    }
    for (Manager& m : rampManagers_) {
        // A board going away takes its manager with it: that is no run.
        const orvane::RampManager* manager = m.manager.Get();
        if (!manager) continue;
        const bool active = manager->gameObject()->activeSelf();
        // Only the step from active to inactive is a run; the manager being switched on just arms
        // the next one.
        if (m.active && !active) ++counts_.rainbowRoadRuns;
        m.active = active;
    }

    const orvane::BallGenerator2d* generator = orvane::BallGenerator2d::Instance.Get();
    const bool multiball = generator && generator->IsMultiBall;
    if (multiball && !wasMultiball_ && !forcing) ++counts_.multiballs;
    // Updated while forcing too, so a multiball still running when forcing stops is not taken for
    // a new one.
    wasMultiball_ = multiball;

    if (const orvane::BoardStateManager* board = orvane::BoardStateManager::Instance.Get())
        counts_.colourLevelMax = std::max(counts_.colourLevelMax, board->GetBaseState());

    // The HUD counts the game's coins from 0 each time it wakes.
    const int coins = orvane::GameHudController::CoinsThisRound;
    // Only growth is added. Readings of 5, 8, 0, 2 add 3 for the second and 2 for the last; the
    // fall to 0 just moves the base.
    if (coins > lastCoins_) counts_.coinsTaken += coins - lastCoins_;
    lastCoins_ = coins;
}

// Works from the readings at the start and now, so a second call replaces these results and does
// not add to them.
void FeatureTally::End() {
    const std::map<std::string, std::int64_t> end = ReadStored();
    counts_.missionsCompleted.clear();
    for (const Stored& s : MissionKeys()) counts_.missionsCompleted[s.name] = Delta(end, storedAtStart_, s.name);
    counts_.starsTaken = Delta(end, storedAtStart_, kStars);
    counts_.energyTaken = Delta(end, storedAtStart_, kEnergy);
    counts_.seatsHit = Delta(end, storedAtStart_, kSeats);
    counts_.targetsDown = Delta(end, storedAtStart_, kTargets);
    // These names must match the ones in MissionKeys: operator[] would quietly create a 0 entry
    // for any other.
    counts_.targetSets = counts_.missionsCompleted["hit_targets"];
    counts_.wormsBeaten = counts_.missionsCompleted["defeat_worm"];
}

}  // namespace sim
