#include "isokit.h"
namespace kalidora::packart {
void addDungeon(std::vector<Miniature>&) {}
void addLandmarks(std::vector<Miniature>&) {}
void addFarm(std::vector<Miniature>&) {}
void addLibrary(std::vector<Miniature>&) {}
}
