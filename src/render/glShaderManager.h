#pragma once
// The shader programs of the 3D views, one program-wide instance; destroyed last at
// shut-down, after every object that may still hold a program.
//
// This holds the instance; the programs come with the rendering subsystem.

namespace zaz {

class glShaderManager {
  public:
    // The instance, created on first use.
    static glShaderManager* GetInstance();
    // Deletes the instance, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~glShaderManager();

  private:
    glShaderManager() = default;
    glShaderManager(const glShaderManager&) = delete;
    glShaderManager& operator=(const glShaderManager&) = delete;

    static glShaderManager* ptr_;
};

} // namespace zaz
