/*
 * Defines addFarm and addLibrary with empty bodies, so they add no miniatures.
 */
#include "isokit.h"
namespace kalidora::packart {
void addFarm(std::vector<Miniature>&) {}
void addLibrary(std::vector<Miniature>&) {}
}
