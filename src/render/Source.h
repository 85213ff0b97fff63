#pragma once
// One array of per-vertex data of a render shape: positions, normals, colours or one set of
// texture coordinates. The element type tells how many floats make one element; the purpose
// tells texture-coordinate sets apart. The source owns its data (an array).

class TSVariantMap;
struct vec2;

namespace Tessaline {

class Source {
  public:
    // Floats per element.
    enum Type { TYPE_NONE = 0, TYPE_FLOAT = 1, TYPE_VEC2 = 2, TYPE_VEC3 = 3, TYPE_VEC4 = 4 };
    enum Purpose {
        PURPOSE_DEFAULT = 0,
        PURPOSE_SECOND_TEXCOORD = 1,
        PURPOSE_UNIFIED_TEXCOORD = 2,
    };

    Source();
    // Takes ownership of data, allocated as an array of count elements of the type.
    Source(Type type, Purpose purpose, unsigned int count, void* data);
    virtual ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Fresh values, without freeing anything.
    void Initialize();
    // Frees the data; type, purpose and count stay.
    void Clear();
    // Stores the four values and takes ownership of data; the previous data are not freed.
    // A count of 0 is an internal error.
    void Set(Type type, Purpose purpose, unsigned int count, void* data);
    // Copies count elements over the start of a TYPE_VEC2 source.
    void Set(unsigned int count, const vec2* values);
    // Converts the data to two floats per element.
    void ChangeToVec2();

    virtual void Save(TSVariantMap& map);
    // Into a fresh source; purposeRead tells whether the record had a purpose.
    virtual void Load(const TSVariantMap& map, unsigned int version, bool& purposeRead);

    // Bytes of one element of the type; 0 for TYPE_NONE and unknown types.
    static unsigned int GetElementSize(Type type);
    // A zero-filled array of count elements of the type, freed by the source that takes it;
    // null for TYPE_NONE and unknown types.
    static void* NewElementArray(Type type, unsigned int count);

    Type m_Type;
    Purpose m_Purpose;
    unsigned int m_Count;
    void* m_Data;
};

} // namespace Tessaline
