/*
 * Assembles one OpenGL program per shading from a shared vertex shader and a fragment shader whose
 * last statements depend on the shading. Colours are treated as premultiplied by alpha throughout.
 */
#include "engine/render/shaders.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/texture_cache.h"

namespace redoubt {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
uniform vec4 toClipSpace;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexEffect;
out vec2 uv;
out vec4 color;
flat out vec2 effect;
void main() {
    uv = vertexUv;
    color = vertexColor;
    effect = vertexEffect;
    gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0, 1);
})";

constexpr const char* fragmentInputs = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 effect;
out vec4 result;
)";

/// A software renderer pays for every instruction at every pixel, so the common case has a program to itself.
const char* FragmentBody(DrawList::Shading shading) {
    switch (shading) {
        case DrawList::Shading::Recolored:
            // An `effect.y` of 1 puts the texel's alpha in all four channels, which leaves a flat
            // silhouette in the vertex colour. `effect.x` then fades the result towards its grey
            // value.
            return R"(
                vec4 shown = mix(texel, texel.aaaa, effect.y) * color;
                result = vec4(mix(shown.rgb, vec3(dot(shown.rgb, vec3(0.299, 0.587, 0.114))), effect.x), shown.a);)";
        case DrawList::Shading::DistanceField:
            // `effect.x` is the field value at the edge and `effect.y` the steepness there: a
            // texel equal to `effect.x` gives 0.5, half coverage, and the clamp ends the soft rim
            // on both sides.
            return "result = color * clamp((texel.r - effect.x) * effect.y + 0.5, 0.0, 1.0);";
        default: return "result = texel * color;";
    }
}

// Does not ask whether the source compiled: a shader that failed makes the link fail, and
// `BuildProgram` reports that. Deleting an attached shader only marks it, so it lives until the
// program lets go of it.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

unsigned BuildProgram(DrawList::Shading shading) {
    // The inputs come first because `#version` must open the source. `{:f}` always writes a
    // decimal point, which GLSL ES needs as it does not turn integers into floats.
    const std::string fragmentShader = fmt::format("{} void main() {{ vec4 texel = texture(picture, uv, {:f}); {} }}",
                                                   fragmentInputs, TextureCache::levelBias, FragmentBody(shading));
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexShader);
    Attach(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = {};
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        Fail("the graphics driver refused a shader: {}", reason);
    }
    return program;
}

}  // namespace redoubt
