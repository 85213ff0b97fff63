#pragma once
// Small enumerations of the registry's working preferences. Each is stored as a 32-bit
// value; the numbers are what the host and other subsystems pass.

namespace Tessaline {

// The preferred simulation mesh type; its values belong to the meshing code and the host.
enum TSMeshType : int {
    TS_MESH_TYPE_DEFAULT = 0,
    // Patterns mesh into quadrangles.
    TS_MESH_TYPE_QUAD = 1,
};

// What autosave writes.
enum TSAutoSaveFileType : int {
    TS_AUTOSAVE_PROJECT = 0,
    TS_AUTOSAVE_GARMENT = 1,
};

// How the 3D transform gizmo is drawn.
enum GizmoRenderType : int {
    GIZMO_RENDER_DEFAULT = 0,
    GIZMO_RENDER_DIVIDED = 1,
};

} // namespace Tessaline
