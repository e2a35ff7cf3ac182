#pragma once
// The platform route: a chain of 2–5 side-view lookouts joined by "Avanzar" / "Volver" doors.

#include <string>

#include "world/worldproject.h"

namespace kalidora {

struct PlatformWorldInput {
    std::string name = "Mi ruta";
    std::string seed;
    std::string theme = "aldea";
    std::string ambient = "dia";
    double scenes = 3;
    double width = 2048;
    double height = 1100;
};

WorldProject generatePlatformWorld(const PlatformWorldInput& input);

// Where the 48 × 64 player box stands when it arrives at a door: its top-left corner, inside the level.
Point platformDoorArrival(const PlatformLevel& level, const PlatformDoor& door);

// A door portal from one scene to another on a door of the first: the door's centre, size and label.
Portal platformDoorPortal(const std::string& id, const std::string& from, const std::string& to,
                          const PlatformDoor& door, Point target);

} // namespace kalidora
