#pragma once
// A behaviour that writes every callback it gets into a shared journal, so a
// test can compare the whole order of events with what it expects.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace scene_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    // AddComponent wakes the behaviour at once, so the journal comes in through
    // the constructor to catch that first Awake.
    Recorder(Journal* j = nullptr, std::string l = {}) : journal(j), label(std::move(l)) {}
    Journal* journal = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    int updates = 0;
    int fixedUpdates = 0;

    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<Recorder>({{"Ping", &Recorder::Ping}});
        return &table;
    }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

inline Recorder* AddRecorder(engine::GameObject* go, Journal& journal, std::string label) {
    return go->AddComponent<Recorder>(&journal, std::move(label));
}

}  // namespace scene_test
