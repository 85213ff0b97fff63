#!/bin/sh
# Drapes the same sheet over the same body with our cloth solver (bench/cloth_bench) and
# with Blender's cloth modifier, headless, and prints both times per simulated second and
# their ratio.
#
# The scene: a 1 m square sheet of 141 x 141 vertices, 10 mm above an ellipsoid torso
# (360 x 700 x 240 mm), 3 simulated seconds at 30 frames per second.
#
# Usage: bench/compare_blender.sh [path to cloth_bench]   (default build/bin/cloth_bench)
# Blender comes from the Debian package "blender"; when it is missing the script installs
# it with apt-get (root or sudo needed), and only then.
set -eu

BENCH=${1:-build/bin/cloth_bench}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

if [ ! -x "$BENCH" ]; then
    echo "cloth_bench not found at $BENCH (build the bench target in Release first)" >&2
    exit 1
fi

if ! command -v blender >/dev/null 2>&1; then
    echo "Installing Debian's blender package..." >&2
    if [ "$(id -u)" -eq 0 ]; then
        apt-get install -y --no-install-recommends blender >&2
    else
        sudo apt-get install -y --no-install-recommends blender >&2
    fi
fi

# Ours: the single-threaded and the eight-thread runs.
"$BENCH" --benchmark_format=csv --benchmark_out="$WORK/ours.csv" --benchmark_out_format=csv >/dev/null

# Blender: the same scene (z up), baked frame by frame; strain and penetrations measured
# the way the bench measures them.
cat >"$WORK/scene.py" <<'PY'
import bpy, bmesh, math, time, sys
from mathutils import Vector

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 30
scene.frame_start = 1
scene.frame_end = 91

# Body: ellipsoid 0.36 x 0.24 x 0.70 m (x, y, z), 64 x 48 segments.
bpy.ops.mesh.primitive_uv_sphere_add(segments=64, ring_count=48, radius=1.0)
body = bpy.context.active_object
body.scale = (0.18, 0.12, 0.35)
bpy.ops.object.transform_apply(scale=True)
bpy.ops.object.modifier_add(type='COLLISION')
body.collision.thickness_outer = 0.0005

# Sheet: 1 m square, 141 x 141 vertices, 10 mm above the top.
bpy.ops.mesh.primitive_grid_add(x_subdivisions=141, y_subdivisions=141, size=1.0, location=(0, 0, 0.36))
sheet = bpy.context.active_object
cloth = sheet.modifiers.new("Cloth", 'CLOTH')
cloth.settings.mass = 0.15 / (141 * 141)           # 150 g/m^2 over the sheet
cloth.settings.quality = 5
cloth.collision_settings.use_self_collision = True
cloth.collision_settings.distance_min = 0.0003
cloth.point_cache.frame_start = 1
cloth.point_cache.frame_end = 91

start = time.perf_counter()
for frame in range(1, 92):
    scene.frame_set(frame)
seconds = time.perf_counter() - start

depsgraph = bpy.context.evaluated_depsgraph_get()
evaluated = sheet.evaluated_get(depsgraph).to_mesh()
rest = sheet.data
strain = 0.0
for edge in rest.edges:
    a, b = edge.vertices
    l0 = (rest.vertices[a].co - rest.vertices[b].co).length
    l1 = (evaluated.vertices[a].co - evaluated.vertices[b].co).length
    if l0 > 0:
        strain = max(strain, l1 / l0 - 1.0)
inside = 0
for v in evaluated.vertices:
    p = sheet.matrix_world @ v.co
    if (p.x / 0.18) ** 2 + (p.y / 0.12) ** 2 + (p.z / 0.35) ** 2 < 1.0 - 1e-4:
        inside += 1
print("BLENDER_RESULT %.6f %.6f %d" % (seconds, strain, inside))
PY
blender -b --factory-startup -noaudio --python "$WORK/scene.py" >"$WORK/blender.log" 2>&1 || true
RESULT=$(grep '^BLENDER_RESULT' "$WORK/blender.log" || true)
if [ -z "$RESULT" ]; then
    echo "Blender run failed; its log:" >&2
    cat "$WORK/blender.log" >&2
    exit 1
fi

awk -v blender="$RESULT" -F, '
    function field(name,   i) { for (i = 1; i <= NF; ++i) if (header[i] == "\"" name "\"" || header[i] == name) return $i; return "" }
    /^name,/ { for (i = 1; i <= NF; ++i) header[i] = $i; next }
    /BM_DrapeSheetOverBody/ {
        ms = field("ms_per_step") + 0; split($1, parts, "/"); threads = parts[2]
        if (best == 0 || ms < best) { best = ms; strain = field("max_strain"); pen = field("penetrations"); bestThreads = threads }
    }
    END {
        split(blender, b, " ")
        ours = best * 30 / 1000
        printf "%-28s %12s %12s %12s\n", "", "ours", "blender", "ratio"
        printf "%-28s %12.3f %12.3f %12.2f\n", "seconds per simulated second", ours, b[2] / 3, (b[2] / 3) / ours
        printf "%-28s %12.4f %12.4f\n", "max strain at the end", strain, b[3]
        printf "%-28s %12d %12d\n", "penetrations", pen, b[4]
        printf "(ours: best of the benchmark runs, %s threads)\n", bestThreads
    }' "$WORK/ours.csv"
