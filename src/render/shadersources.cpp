/*
 * Holds the GLSL text of the terrain, grid and sprite programs and hands each out as a vertex and
 * fragment pair. Terrain and grid share one vertex stage, and both vertex stages paste in the same
 * mapToClip, so the passes agree on where a map point lands. The pairs lack a version line, so
 * each body has to go through versionedShader before it is compiled. The bodies are string
 * literals: nobody frees them.
 */
#include "render/shadersources.h"

namespace kalidora {

namespace {

// Every vertex stage maps map pixels to the view the same way:
// screen = (map - camera) * zoom + view / 2, with y flipped for clip space.
#define KALIDORA_MAP_TO_CLIP                                                                                 \
    "uniform vec2 uCamera;\n"                                                                                \
    "uniform float uZoom;\n"                                                                                 \
    "uniform vec2 uView;\n"                                                                                  \
    "vec4 mapToClip(vec2 m) {\n"                                                                             \
    "    vec2 s = (m - uCamera) * uZoom + uView * 0.5;\n"                                                    \
    "    vec2 c = s / uView * 2.0 - 1.0;\n"                                                                  \
    "    return vec4(c.x, -c.y, 0.0, 1.0);\n"                                                                \
    "}\n"

// The corners arrive in map pixels and go on unchanged as vMap, so the fragment stages reckon in
// map pixels at every zoom. With camera (100, 100), zoom 2 and an 800 x 600 view, map point (150,
// 100) falls on view pixel (500, 300), which is clip (0.25, 0).
const char* kDocumentQuadVertex = KALIDORA_MAP_TO_CLIP R"(
layout(location = 0) in vec2 aPos;
out vec2 vMap;
void main() {
    vMap = aPos;
    gl_Position = mapToClip(aPos);
}
)";

// Mask values are weights divided by their sum: (0.6, 0.2, 0) mixes 75% and 25%. Where nothing is
// painted the first material shows, which also avoids dividing by zero. Dividing by fwidth turns
// the water share into a signed distance in screen pixels, positive on the water side, so foam and
// wet edge keep their width at any zoom. Time moves only the third texture's coordinates.
const char* kTerrainFragment = R"(
in vec2 vMap;
out vec4 fragColor;
uniform sampler2D uMask0;
uniform sampler2D uMask1;
uniform sampler2D uMask2;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform sampler2D uTex2;
uniform vec2 uDocSize;
uniform vec3 uScale;
uniform float uTime;
uniform float uShadows;

vec3 masksAt(vec2 p) {
    vec2 uv = p / uDocSize;
    return vec3(texture(uMask0, uv).r, texture(uMask1, uv).r, texture(uMask2, uv).r);
}

void main() {
    vec2 P = vMap;
    vec2 t0 = P / uScale.x;
    vec2 t1 = P / uScale.y;
    vec2 t2 = P / uScale.z + vec2(uTime * 0.010, sin(uTime * 0.28 + P.x * 0.012) * 0.0035);
    vec3 c0 = texture(uTex0, t0).rgb;
    vec3 c1 = texture(uTex1, t1).rgb;
    vec3 c2 = texture(uTex2, t2).rgb;
    vec3 m = masksAt(P);
    float sum = m.x + m.y + m.z;
    vec3 col = sum <= 0.004 ? c0 : (c0 * m.x + c1 * m.y + c2 * m.z) / sum;

    // Dark rim along material borders.
    vec3 ma = masksAt(clamp(P + vec2(5.0, 6.0), vec2(0.0), uDocSize));
    vec3 mb = masksAt(clamp(P + vec2(-3.0, -4.0), vec2(0.0), uDocSize));
    float g = dot(abs(ma - m), vec3(1.0)) + 0.7 * dot(abs(mb - m), vec3(1.0));
    if (uShadows > 0.5)
        col *= 1.0 - 0.30 * smoothstep(0.06, 0.55, g);

    // Shore: distances in screen pixels from the line where water is half the mix.
    float w = m.z / max(sum, 0.0001);
    float e = (w - 0.5) / max(fwidth(w), 0.00001);
    float lapping = 0.62 + 0.38 * sin(P.x * 0.043 + P.y * 0.031);
    if (e >= 0.0) {
        float foam = (1.0 - smoothstep(0.8, 2.6, abs(e))) * lapping;
        col = mix(col, vec3(0.90, 0.965, 0.95), foam * 0.72);
    }
    float surf = 1.0 - smoothstep(0.9, 2.4, abs(e - 7.0 - 2.5 * sin(P.y * 0.018 + P.x * 0.011)));
    col = mix(col, vec3(0.77, 0.90, 0.90), surf * 0.28 * lapping);
    if (e <= 0.0) {
        float wet = 1.0 - smoothstep(1.0, 4.0, abs(e));
        col = mix(col, vec3(0.45, 0.36, 0.26), wet * 0.32);
    }
    fragColor = vec4(col, 1.0);
}
)";

// The distance to the nearest whole number over fwidth is a distance in screen pixels: uv 3.1 with
// a step of 0.05 is 2 pixels away, too far for a minor line. Dividing uv by 4 makes every fourth
// line a major one. Alpha takes the strongest of border, major and minor instead of adding them,
// so crossings do not get brighter.
const char* kGridFragment = R"(
in vec2 vMap;
out vec4 fragColor;
uniform vec2 uOrigin;
uniform vec2 uTile;
uniform vec2 uDocSize;
uniform float uAlpha;
uniform float uIso;

float lineDistance(vec2 uv) {
    vec2 fw = max(fwidth(uv), vec2(0.00001));
    vec2 d = abs(uv - floor(uv + 0.5)) / fw;
    return min(d.x, d.y);
}

void main() {
    vec2 p = vMap - uOrigin;
    // Square cells seen from above, diamonds for isometric maps: the cells the tools snap to.
    vec2 square = p / uTile;
    vec2 diamond = vec2(square.x + square.y, -square.x + square.y);
    vec2 uv = uIso > 0.5 ? diamond : square;
    float minor = 1.0 - smoothstep(0.0, 1.25, lineDistance(uv));
    float major = 1.0 - smoothstep(0.0, 1.6, lineDistance(uv / 4.0));
    vec2 P = vMap;
    float edge = min(min(P.x, P.y), min(uDocSize.x - P.x, uDocSize.y - P.y));
    float border = 1.0 - smoothstep(0.0, 1.6, edge);
    vec3 col = mix(vec3(0.42, 0.86, 0.78), vec3(0.95, 0.68, 0.27), border);
    float a = max(border * 0.95, max(minor * 0.26, major * 0.46)) * uAlpha;
    fragColor = vec4(col, a);
}
)";

// One instance per sprite: the unit quad's corner per vertex, the sprite's placement per instance.
// What is the same over the whole sprite goes to the fragments unchanged (flat).
const char* kSpriteVertex = KALIDORA_MAP_TO_CLIP R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iAnchorRotFlip;
layout(location = 3) in vec4 iRepeatOpacityAmt;
layout(location = 4) in vec4 iTint;
layout(location = 5) in vec4 iTintColorLayer;
out vec2 vUv;
flat out vec4 vTint;
flat out vec4 vTintColorAmt;
flat out vec2 vOpacityLayer;
void main() {
    vec2 p = (aCorner - iAnchorRotFlip.xy) * iPosSize.zw;
    if (iAnchorRotFlip.w > 0.5)
        p.x = -p.x;
    float c = cos(iAnchorRotFlip.z);
    float s = sin(iAnchorRotFlip.z);
    vec2 r = vec2(p.x * c - p.y * s, p.x * s + p.y * c);
    gl_Position = mapToClip(iPosSize.xy + r);
    vUv = aCorner * iRepeatOpacityAmt.xy;
    vTint = iTint;
    vTintColorAmt = vec4(iTintColorLayer.rgb, iRepeatOpacityAmt.w);
    vOpacityLayer = vec2(iRepeatOpacityAmt.z, iTintColorLayer.w);
}
)";

// Sprite images are layers of array textures, so sprites of different images share one call.
const char* kSpriteFragment = R"(
in vec2 vUv;
flat in vec4 vTint;
flat in vec4 vTintColorAmt;
flat in vec2 vOpacityLayer;
out vec4 fragColor;
uniform sampler2DArray uTex;
void main() {
    vec4 t = texture(uTex, vec3(vUv, vOpacityLayer.y)) * vTint;
    t.rgb = mix(t.rgb, vTintColorAmt.rgb, vTintColorAmt.a);
    if (t.a < 0.004)
        discard;
    fragColor = vec4(t.rgb, t.a * vOpacityLayer.x);
}
)";

} // namespace

ShaderPair terrainShaderBodies() {
    return {kDocumentQuadVertex, kTerrainFragment};
}
// Using the terrain's vertex stage keeps the lines fixed to the ground under any camera.
ShaderPair gridShaderBodies() {
    return {kDocumentQuadVertex, kGridFragment};
}
// Attribute locations 0 to 5 are a contract with the code that fills the instance buffer. Flipping
// comes before rotation, so a mirrored sprite still turns the same way. The array layer travels in
// the last component of the tint colour. The discard test looks at alpha before opacity is
// applied, so a faint sprite is not cut away.
ShaderPair spriteShaderBodies() {
    return {kSpriteVertex, kSpriteFragment};
}

std::string versionedShader(const char* body, bool es) {
    // ES fragment stages have no default precision for floats or array samplers and would not
    // compile without these lines. The version line must come first, hence the header in front.
    std::string header =
        es ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
             "precision highp sampler2DArray;\n"
           : "#version 330 core\n";
    return header + body;
}

} // namespace kalidora
