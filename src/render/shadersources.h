#pragma once
// The renderer's three GPU programs. Each body is written once in the common subset of GLSL 3.30
// core and GLSL ES 3.00 and gets the header of the context it is compiled for.

#include <string>

namespace kalidora {

struct ShaderPair {
    const char* vertex;
    const char* fragment;
};

ShaderPair terrainShaderBodies();
ShaderPair gridShaderBodies();
ShaderPair spriteShaderBodies();

// "#version 330 core" for desktop GL, "#version 300 es" with high float precision for ES.
std::string versionedShader(const char* body, bool es);

} // namespace kalidora
