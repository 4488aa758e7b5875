/*
 * Builds a GL program in the constructor: both stages are compiled, linked, and the uniforms the
 * linker kept are copied into a table with their locations and texture units. Find and Location
 * later search that table without calling GL. Construction and destruction issue GL calls, so they
 * need a current context, and a failed build throws after releasing the GL objects it had made.
 */
#include "engine/render/Shader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/Gl.h"

namespace engine {

namespace {

std::string Log(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte is allocated even when GL reports no log, so an absent log comes back as
    // an empty string after the trimming below.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    // The length GL reports counts the terminating zero, so "error\n\0" is cut back to "error"
    // before it goes into an exception message.
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log;
}

GLuint Compile(const std::string& name, GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero, so the length is passed explicitly.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader object and has to be read before that object is deleted.
        std::string log = Log(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("shader {}: {} stage does not compile: {}", name,
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

// Types not listed, such as booleans and integer vectors, become Other: they keep their name and
// location but get no texture unit.
Shader::UniformType TypeOf(GLenum type) {
    switch (type) {
    case GL_FLOAT: return Shader::UniformType::Float;
    case GL_INT: return Shader::UniformType::Int;
    case GL_FLOAT_VEC2: return Shader::UniformType::Vector2;
    case GL_FLOAT_VEC3: return Shader::UniformType::Vector3;
    case GL_FLOAT_VEC4: return Shader::UniformType::Vector4;
    case GL_FLOAT_MAT4: return Shader::UniformType::Matrix4;
    case GL_SAMPLER_2D: return Shader::UniformType::Sampler;
    default: return Shader::UniformType::Other;
    }
}

} // namespace

Shader::Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
               std::vector<MaterialProperty> defaults)
    : _name(std::move(name)), _defaults(std::move(defaults)) {
    GLuint vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A constructor that throws never runs its destructor, so the vertex stage must be
        // released here.
        glDeleteShader(vertex);
        throw;
    }
    _handle = glCreateProgram();
    glAttachShader(_handle, vertex);
    glAttachShader(_handle, fragment);
    glLinkProgram(_handle);
    // Deleting an attached shader only marks it; GL frees it once the program goes, so nothing
    // else has to remember the two stages.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_handle, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = Log(_handle, true);
        glDeleteProgram(_handle);
        throw std::runtime_error(fmt::format("shader {}: does not link: {}", _name, log));
    }

    GLint count = 0;
    glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &count);
    glUseProgram(_handle);
    // Unit 0 is reserved for "_MainTex" and the other samplers count up from 1 in the order GL
    // reports them: _A, _MainTex, _B get units 1, 0, 2.
    int nextUnit = 1;
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_handle, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        Uniform uniform{.Name = std::string(buffer, static_cast<size_t>(length)), .Type = TypeOf(type)};
        uniform.Location = glGetUniformLocation(_handle, uniform.Name.c_str());
        if (uniform.Type == UniformType::Sampler) {
            // The assignment is stored in the program, and glUniform1i acts on the program in use,
            // hence the glUseProgram before the loop.
            uniform.Unit = uniform.Name == "_MainTex" ? 0 : nextUnit++;
            glUniform1i(uniform.Location, uniform.Unit);
        }
        _uniforms.push_back(std::move(uniform));
    }
    glUseProgram(0);
}

Shader::~Shader() {
    // A handle means something only in the context that made it; after a context change the same
    // number could name another program, so it is then left alone.
    if (_handle && _context == GlContext::Current()) glDeleteProgram(_handle);
}

// The pointer stays valid as long as the shader, because the table is not changed after
// construction.
const Shader::Uniform* Shader::Find(std::string_view name) const {
    for (const Uniform& uniform : _uniforms)
        if (uniform.Name == name) return &uniform;
    return nullptr;
}

// An unknown name gives -1, a location that glUniform calls silently ignore.
int Shader::Location(std::string_view name) const {
    const Uniform* uniform = Find(name);
    return uniform ? uniform->Location : -1;
}

} // namespace engine
