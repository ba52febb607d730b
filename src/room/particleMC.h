#pragma once
// One small, short-lived effect in the room (fluff, smoke, sparks, feathers, moths, notes, blood,
// wine, sparkles, a pulsing shade, a slow fade). Made by the engine's particle factory and added to
// the current world clip; from the moment it reaches the stage it moves as a chain of tweens, each
// step's completion starting the next. Before every step it reads the engine (through the host)
// and takes itself off when its effect is over, when it leaves the visible area, when the level
// ends or when the engine is off the stage. A particle taken off the stage with its world ends its
// chain at once, so no invisible chains outlive the view.

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Connections.h"
#include "room/RoomFxHost.h"

namespace room {

class particleMC : public platform::MovieClip {
public:
    static constexpr double kStageWidth = 800;
    static constexpr double kStageHeight = 480;

    // Builds the particle and registers its start for when it reaches the stage (the same as
    // `platform::create<particleMC>(type, engine, action)`).
    static std::shared_ptr<particleMC> create(const platform::Value& type, std::weak_ptr<RoomFxHost> engine,
                                              const std::string& action = "none");
    particleMC(const platform::Value& type, std::weak_ptr<RoomFxHost> engine, std::string action);
    // Registers the start for when the particle reaches the stage (a particle with a picture only).
    void init();
    std::string className() const override { return "particleMC"; }

    // The added-to-stage handler: starts the effect once.
    void addedToStage();

    // Motions.
    void sonar();
    void fladder(int variant = 0);
    void stijg(int kind = 0, int step = 0);
    void fall(int kind = 0);
    void fade(int kind = 0);
    void poef(int kind = 0);
    void drop();
    void damp();
    void sparkle();
    void swingToCenter();
    void fallOnFloor();
    void fadeOut();
    void shade();
    // Takes the particle off the display, once.
    void remove();

    int nummer = 0;
    bool dead = false;
    platform::BitmapRef pic;
    std::weak_ptr<RoomFxHost> thisWorld;
    std::string action = "none";
    double startScale = 1;
    double stageWidth = kStageWidth;
    double stageHeight = kStageHeight;

    // Whether the class was found and the particle will move once on the stage.
    bool hasPicture() const { return found_; }

private:
    // Views a motion is limited to.
    enum class Views { Any, OneAndEleven, FourAndFourteen };
    // The checks before a step; false when the step must not run: the particle is dead, or a
    // failed check has just removed it.
    struct Checks {
        Views views = Views::Any;
        bool picture = false;
        bool visibility = false;
        bool topEdge = true;
    };
    bool mayStep(const Checks& checks);
    // One step: a tween of this particle, then `next` (a guarded call: nothing once the particle is gone).
    void step(double seconds, platform::ObjectRef vars, void (*next)(particleMC&, int, int), int a = 0,
              int b = 0);
    void start();
    void endWithView();

    bool found_ = false;
    // The start and end listeners and the steps' completions.
    platform::Connections connections_;
};

}  // namespace room
