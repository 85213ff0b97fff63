// SceneGraph: the light list under the root and the light presets.
#include "scenegraph/SceneGraph.h"

#include "scene/Transformer3D.h"
#include "scenegraph/EnvironmentLight.h"
#include "scenegraph/Light.h"

namespace Tessaline {

namespace {

// One light of a preset: position-or-direction, colour (also the diffuse colour) and
// whether it casts the shadow.
struct PresetLight {
    vec4 posDir;
    vec4 color;
    bool castShadow;
};

struct LightPreset {
    unsigned kind;
    bool withEnvironmentLight;
    int count;
    PresetLight lights[3];
};

const LightPreset kLightPresets[] = {
    {0, true, 1, {{vec4(1500, 3000, 1500, 0), diffuse_ver2, true}}},
    {100, true, 1, {{vec4(1500, 3000, 3500, 0), diffuse_ver2, true}}},
    {1,
     false,
     2,
     {{vec4(-0.5f, 0.2f, 0, 0), vec4(0.3f, 0.3f, 0.3f, 1), false},
      {vec4(1500, 3000, 1500, 0), vec4(0.6f, 0.6f, 0.6f, 1), true}}},
    {2,
     false,
     3,
     {{vec4(-0.5f, 0.1f, -0.5f, 0), vec4(0.3f, 0.3f, 0.2f, 1), false},
      {vec4(-0.5f, 0.2f, 0.3f, 0), vec4(0.3f, 0.2f, 0.3f, 1), false},
      {vec4(1500, 3000, 1500, 0), vec4(0.3f, 0.3f, 0.6f, 1), true}}},
    {3,
     false,
     3,
     {{vec4(-0.5f, 0.1f, -0.5f, 0), vec4(0.3f, 0.3f, 0.1f, 1), false},
      {vec4(-0.5f, 0.2f, 0.3f, 0), vec4(0.1f, 0.3f, 0.1f, 1), false},
      {vec4(1500, 3000, 1500, 0), vec4(0.2f, 0.2f, 0.6f, 1), true}}},
};

const LightPreset* FindLightPreset(unsigned kind)
{
    for (const LightPreset& preset : kLightPresets)
        if (preset.kind == kind)
            return &preset;
    return nullptr;
}

} // namespace

void SceneGraph::AddLight(Light* light)
{
    if (light)
        m_pRoot->AddChild(light);
}

void SceneGraph::DeleteAllLights()
{
    m_pRoot->DeleteChild(ElementType::Light);
}

void SceneGraph::GetLights(std::vector<Light*>& lights) const
{
    for (Transformer* child : m_pRoot->GetChildren())
        if (child->GetElementType() == ElementType::Light)
            if (auto* light = dynamic_cast<Light*>(child))
                lights.push_back(light);
}

void SceneGraph::ShowLight(bool show)
{
    m_bShowLight = show;
    for (Transformer* child : m_pRoot->GetChildren())
        if (auto* light = dynamic_cast<Light*>(child))
            light->SetVisible(show);
}

unsigned int SceneGraph::GetOnLightCount() const
{
    unsigned int count = 0;
    for (Transformer* child : m_pRoot->GetChildren())
        if (const auto* light = dynamic_cast<const Light*>(child))
            count += light->IsUse() ? 1 : 0;
    return count;
}

void SceneGraph::LoadLightsPreset(unsigned int kind)
{
    if (const LightPreset* preset = FindLightPreset(kind)) {
        DeleteAllLights();
        if (preset->withEnvironmentLight)
            AddLight(new EnvironmentLight(1.0f, 0.0f));
        for (int i = 0; i < preset->count; ++i) {
            const PresetLight& light = preset->lights[i];
            AddLight(new Light(light.posDir, ambient_ver2, light.color, specular_ver2, false,
                               light.castShadow));
        }
    }
    ShowLight(m_bShowLight);
}

} // namespace Tessaline
