#include <gtest/gtest.h>
#include <iostream>
#include "generate/scenes/platformlevel.h"
using namespace kalidora;
TEST(Scratch, Dump) {
    for (int i = 0; i < 3; ++i) {
        PlatformSceneInput in; in.seed = "musgo"; in.index = i; in.theme = "cripta"; in.width = 1920; in.height = 960;
        in.doors = {"Volver", "Avanzar"};
        std::cout << toJson(generatePlatformScene(in)).dump() << "\n\n";
    }
}
