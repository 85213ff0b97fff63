#pragma once
// One shader stage: its source text, its GL shader object and the last compiler log.
// The GL handle is released by the program the stage was added to.

namespace zaz {

class glShaderObject {
  public:
    glShaderObject();
    virtual ~glShaderObject();

    // 0 on success, -1 when the file cannot be opened, -2 when it is empty.
    int load(const char* filename);
    // Uses the NUL-terminated text in place; it must outlive the stage.
    void loadFromMemory(const char* text);
    bool compile();
    const char* getCompilerLog();
    int getAttribLocation(const char* name);

    int programType = 0;
    unsigned shaderObject = 0;
    char* shaderSource = nullptr;
    char* compilerLog = nullptr;
    bool isCompiled = false;
    bool ownsSource = false;

  protected:
    // Creates the GL stage of the given kind (1 vertex, 2 fragment, 3 geometry).
    explicit glShaderObject(int type);

  private:
    glShaderObject(const glShaderObject&) = delete;
    glShaderObject& operator=(const glShaderObject&) = delete;
    void dropOwnedSource();
};

} // namespace zaz
