#include "render/glShaderManager.h"

namespace zaz {

glShaderManager* glShaderManager::ptr_ = nullptr;

glShaderManager* glShaderManager::GetInstance()
{
    if (!ptr_)
        ptr_ = new glShaderManager;
    return ptr_;
}

void glShaderManager::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

glShaderManager::~glShaderManager() = default;

} // namespace zaz
