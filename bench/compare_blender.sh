#!/bin/sh
# Drapes the same sheet over the same body with our cloth solver (bench/cloth_bench) and
# with Blender's cloth modifier, headless, for one simulated second, and prints for both:
# the time per simulated second, the stretch along the sheet's rows (weft) and columns
# (warp) as the largest and the 99th percentile, the vertices inside the body, and the
# ratio of the times.
#
# The scene (cloth_bench's): a 1 m square sheet of 141 x 141 vertices, 10 mm above an
# ellipsoid torso (360 x 700 x 240 mm, 64 x 48 segments), the default cotton fabric,
# self-collision on, gravity 9.80665 m/s^2, steps of 1/30 s. Blender runs 30 frames at
# 30 fps; cloth_bench is asked for 30 steps (CLOTH_BENCH_STEPS; a cloth_bench that does
# not know it runs its own count, and the table says how many it ran).
#
# Usage: bench/compare_blender.sh [path to cloth_bench]   (default build/bin/cloth_bench)
#   BLENDER_QUALITY=n            Blender's steps per frame (default 10)
#   BLENDER_COLLISION_QUALITY=n  Blender's collision passes per step (default 2)
#   BLENDER_STIFFENING=x         Blender's stretch stiffness over ours' base (default 30)
#   BLENDER_THREADS=n            Blender's threads (default: those of our fastest run)
#
# Blender's settings were found by trying (stretch in the first 4 to 10 frames, largest
# edge / 99th percentile): at ours' base stiffness quality 1, 2, 5, 10, 20 give 30, 28, 27,
# 27, 19 % / under 1 %; collision quality 4 or 5 is no better than 2 (22 %, 87 %); at 10
# times the stiffness quality 10 gives 15 %, 20 gives 20 %; at 30 times quality 10 stays
# near 10 to 13 % (one frame 54 %), 20 is at 9.5 % by frame 4 and rising, at three times the
# cost. The largest stretch is always at the centre of the sheet, where it lies on the pole
# of the body (a point that carries the falling sheet); the 99th percentile stays near 1 %
# in those frames. Quality 10 with 30 times the stiffness is the set-up used; over the 30
# frames it does not hold the largest stretch under 10 % (13 % at the end, 27 % at worst,
# 99th percentile 4 %), and the table shows by how much.
# Blender comes from the Debian package "blender"; when it is missing the script installs
# it with apt-get (root or sudo needed), and only then. It is not part of scripts/setup:
# the package is large and this comparison does not run in CI.
#
# Counters are read from cloth_bench by name; one that this cloth_bench does not report
# prints as n/a. weft_/warp_ counters are in per cent, max_strain is a fraction.
set -eu

BENCH=${1:-build/bin/cloth_bench}
QUALITY=${BLENDER_QUALITY:-10}
COLLISION_QUALITY=${BLENDER_COLLISION_QUALITY:-2}
FRAMES=30
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

if [ ! -x "$BENCH" ]; then
    echo "cloth_bench not found at $BENCH (build the cloth_bench target in Release first)" >&2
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

# Ours: every thread count the bench runs, the sheet at its first height only.
CLOTH_BENCH_STEPS=$FRAMES "$BENCH" --benchmark_filter='^BM_DrapeSheetOverBody/[0-9]+(/0)?/iterations' \
    --benchmark_format=csv --benchmark_out="$WORK/ours.csv" --benchmark_out_format=csv \
    >/dev/null

# A counter of the fastest run by name ("" when absent), and its thread count.
OURS_THREADS=$(awk -F, '
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); column[$i] = i }; next }
    /BM_DrapeSheetOverBody/ && ("ms_per_step" in column) {
        ms = $column["ms_per_step"] + 0; split($1, parts, "/")
        if (best == 0 || ms < best) { best = ms; threads = parts[2] }
    }
    END { print threads }' "$WORK/ours.csv")
if [ -z "$OURS_THREADS" ]; then
    echo "cloth_bench reported no ms_per_step; its output:" >&2
    cat "$WORK/ours.csv" >&2
    exit 1
fi
THREADS=${BLENDER_THREADS:-$OURS_THREADS}

# Blender: the same scene in metres with z up (ours is in mm with y up), simulated frame by
# frame; only the frames' simulation is timed, as cloth_bench times only its steps.
cat >"$WORK/scene.py" <<'PY'
import array, bpy, math, os, sys, time
from mathutils.bvhtree import BVHTree

quality, collision_quality, frames = (int(a) for a in sys.argv[sys.argv.index("--") + 1:])

# Ours (mathsim/solver: PhysicalProperty, DeforTessalProperty, ClothPhysics), mm g s.
DENSITY = 0.00015                   # g/mm^2 (150 g/m^2)
WEFT, WARP, SHEAR = 200000.0, 300000.0, 50000.0  # g/s^2 per unit strain (= mN/m)
BUCKLING_RATIO = 0.1                # share of the stretch stiffness kept under compression
DAMPING = 1e-3                      # s, stiffness-proportional (IDS 1 ms)
AIR = 0.1                           # 1/s, drag on the velocity
GRAVITY = 9806.65                   # mm/s^2
FRICTION = 0.5 * (0.8 + 0.3)        # body contact: mean of the body's and the fabric's
FPS = 30                            # ours steps 1/30 s

# Blender's cloth runs in its own time unit, one frame (a step is 1/quality of it), and
# takes gravity times 0.001 (right for about 31.6 fps). At 30 fps a force of F N is
# F / 900 in its kg m/frame^2, a damping of c kg/s is c / 30 kg/frame, and gravity is set so
# that it sees 9.80665 m/s^2 (a free fall checks it: 4.89 m in 30 frames with ours' drag).
TIME = 1.0 / FPS
FORCE = TIME * TIME

N, SIZE = 140, 1.0                  # cells per side, m
s = SIZE / N                        # edge length, m
mass = DENSITY * 1e3 * s * s        # kg per vertex: ours' mass per area (inner vertices)
# Structural springs (rows and columns) carry tension / avg_len * (L - L0), i.e. tension
# times the strain; ours' strip of width s carries k * s * strain (k in N/m, 1 g/s^2 =
# 1e-3 N/m). The diagonal (shear) springs of each quad stretch by half a uniaxial strain and
# add `shear` to the uniaxial stiffness, so it is taken off the tension. Blender has one
# tension for both directions: the mean of weft and warp.
#
# Ours is linear only up to its strain limit (3000 mN/m over the stiffness: 1.5 % weft,
# 1 % warp); beyond it the stiffness grows 100-fold per limit of further strain (up to 300
# times) and a projection holds the strain at the limit: the fabric is all but inextensible
# past it. Blender's springs are linear. At ours' base stiffness Blender stretches 27 %
# where the falling sheet first hangs on the top of the body (quality 10; 19 % at 20): the
# top carries the whole falling sheet, and a linear spring that soft gives way there.
# Blender therefore gets ours' stiffness at the strains ours works at: ours ends below 2 %,
# where its curve is 20 (weft) and 80 (warp) times the base; 30 times the mean base, one
# linear spring for both, is taken (STIFFENING; see the header for what was tried).
STIFFENING = float(os.environ.get("BLENDER_STIFFENING", "30"))
k_stretch = 0.5 * (WEFT + WARP) * 1e-3 * STIFFENING
k_shear = SHEAR * 1e-3
# Shear springs resist stretching only (the angular model gives them no compression);
# under a shear angle g one diagonal stretches by g / 2: energy shear * s * g^2 / 4 per
# quad against ours' k_shear * s^2 * g^2 / 2.
shear = 2.0 * k_shear * s * FORCE
tension = k_stretch * s * FORCE - shear
compression = BUCKLING_RATIO * tension
# The bench's solver has no bending elements (its plain build makes no wings), so none here.
# (For a bending stiffness B in N m, the angular springs' moment 0.05 * bending * s^2 per
# radian against ours' B per radian on a square grid would give B / (0.05 * s^2) * FORCE.)
bending = 0.0
# Damping: ours' is the stiffness times DAMPING; Blender's is absolute per spring.
tension_damping = k_stretch * DAMPING * TIME
compression_damping = BUCKLING_RATIO * tension_damping
shear_damping = 2.0 * k_shear * DAMPING * TIME  # a diagonal's spring constant is 2 k_shear
# Air: ours' drag is AIR * m * v; Blender's 0.01 * air_damping * v, mass not included.
air_damping = 100.0 * AIR * mass * TIME
gravity = GRAVITY * 1e-3 * FORCE / 0.001

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps, scene.render.fps_base = FPS, 1.0
scene.frame_start, scene.frame_end = 1, 1 + frames
scene.gravity = (0.0, 0.0, -gravity)


def world(x, y, z):
    """Ours' (mm, y up) to Blender's (m, z up)."""
    return (x * 1e-3, -z * 1e-3, y * 1e-3)


# Body: cloth_bench's Body(), vertex for vertex and triangle for triangle.
slices, stacks = 64, 48
body_points, body_triangles = [], []
for j in range(stacks + 1):
    phi = math.pi * j / stacks
    for i in range(slices):
        theta = 2.0 * math.pi * i / slices
        body_points.append(world(180.0 * math.sin(phi) * math.cos(theta), 350.0 * math.cos(phi),
                                 120.0 * math.sin(phi) * math.sin(theta)))
for j in range(stacks):
    for i in range(slices):
        a, b = j * slices + i, j * slices + (i + 1) % slices
        c, d = a + slices, b + slices
        if j > 0:
            body_triangles.append((a, b, c))
        if j < stacks - 1:
            body_triangles.append((b, d, c))
mesh = bpy.data.meshes.new("body")
mesh.from_pydata(body_points, [], body_triangles)
body = bpy.data.objects.new("body", mesh)
scene.collection.objects.link(body)
body.modifiers.new("Collision", 'COLLISION')
# Ours: contact at the fabric's half thickness (0.15 mm, raised to the solver's 0.25 mm
# least) over the body's skin offset (0), self contact at two half thicknesses (0.5 mm).
# Blender: contact at distance_min + the body's thickness_outer, self contact at twice
# self_distance_min; each is at least 1 mm, so 2 mm is the closest it allows.
body.collision.thickness_outer = 0.001
# Blender's Coulomb coefficient is 0.01 times the body's cloth friction.
body.collision.cloth_friction = 100.0 * FRICTION
# Ours knows the body's outside (signed distance and crossing test); these make Blender's
# collisions act along the body's normals as well.
body.collision.use_culling = True
body.collision.use_normal = True

# Sheet: cloth_bench's Sheet() vertices, rows along x (weft), columns along z (warp). As
# quads, so that Blender puts its shear springs on the diagonals; as ours' triangles the
# diagonals would be structural edges and shear as stiff as tension.
row = N + 1
sheet_points = [world(-500.0 + 1000.0 / N * i, 360.0, -500.0 + 1000.0 / N * j)
                for j in range(row) for i in range(row)]
quads = [(j * row + i, j * row + i + 1, (j + 1) * row + i + 1, (j + 1) * row + i)
         for j in range(N) for i in range(N)]
mesh = bpy.data.meshes.new("sheet")
mesh.from_pydata(sheet_points, [], quads)
sheet = bpy.data.objects.new("sheet", mesh)
scene.collection.objects.link(sheet)
cloth = sheet.modifiers.new("Cloth", 'CLOTH')
settings = cloth.settings
settings.quality = quality
settings.mass = mass
settings.air_damping = air_damping
settings.bending_model = 'ANGULAR'
settings.tension_stiffness = tension
settings.compression_stiffness = compression
settings.shear_stiffness = shear
settings.bending_stiffness = bending
settings.tension_damping = tension_damping
settings.compression_damping = compression_damping
settings.shear_damping = shear_damping
settings.bending_damping = 0.0
collision = cloth.collision_settings
collision.use_collision = True
collision.collision_quality = collision_quality
collision.distance_min = 0.001
collision.use_self_collision = True
collision.self_distance_min = 0.001
collision.self_friction = 0.0         # ours' self contact has no friction
cloth.point_cache.frame_start, cloth.point_cache.frame_end = 1, 1 + frames

# Stretch as cloth_bench measures it: per triangle the length of the weft and warp
# directions of the deformation gradient over their rest length, less 1. On this grid a
# triangle's weft direction is one of its row edges and its warp direction one of its
# column edges, so the rows' and columns' edges are measured.
rows = [(j * row + i, j * row + i + 1) for j in range(row) for i in range(N)]
columns = [(j * row + i, (j + 1) * row + i) for j in range(N) for i in range(row)]


def positions():
    evaluated = sheet.evaluated_get(bpy.context.evaluated_depsgraph_get())
    result = evaluated.to_mesh()
    co = array.array('f', [0.0]) * (3 * len(result.vertices))
    result.vertices.foreach_get("co", co)
    evaluated.to_mesh_clear()
    return co


def stretch(co, edges):
    """Largest and 99th percentile (nearest rank) stretch of the edges."""
    values = sorted(math.dist(co[3 * a:3 * a + 3], co[3 * b:3 * b + 3]) / s - 1.0
                    for a, b in edges)
    return values[-1], values[math.ceil(0.99 * len(values)) - 1]


scene.frame_set(1)                    # builds the cloth: set-up, not timed
seconds, worst, unconverged = 0.0, 0.0, 0
for frame in range(2, 2 + frames):
    start = time.perf_counter()
    scene.frame_set(frame)
    seconds += time.perf_counter() - start
    co = positions()
    worst = max(worst, stretch(co, rows)[0], stretch(co, columns)[0])
    result = sheet.evaluated_get(bpy.context.evaluated_depsgraph_get()).modifiers["Cloth"]
    if result.solver_result and 'NO_CONVERGENCE' in result.solver_result.status:
        unconverged += 1
co = positions()
weft, warp = stretch(co, rows), stretch(co, columns)

# Penetrations as cloth_bench counts them: vertices more than 0.05 mm behind the nearest
# body triangle (its side by the triangle's winding; the body's skin offset is 0).
tree = BVHTree.FromPolygons(body_points, body_triangles)
inside = 0
for i in range(len(co) // 3):
    p = co[3 * i:3 * i + 3]
    location, normal, _, _ = tree.find_nearest(p)
    if location is not None and sum((p[k] - location[k]) * normal[k] for k in range(3)) < -5e-5:
        inside += 1
print("BLENDER_RESULT seconds=%.6f frames=%d weft_max=%.4f weft_p99=%.4f warp_max=%.4f "
      "warp_p99=%.4f worst=%.4f penetrations=%d unconverged=%d" %
      (seconds, frames, 100 * weft[0], 100 * weft[1], 100 * warp[0], 100 * warp[1],
       100 * worst, inside, unconverged))
PY
blender -b --factory-startup -noaudio -t "$THREADS" --python-exit-code 1 \
    --python "$WORK/scene.py" -- "$QUALITY" "$COLLISION_QUALITY" "$FRAMES" \
    >"$WORK/blender.log" 2>&1 || true
RESULT=$(grep '^BLENDER_RESULT' "$WORK/blender.log" || true)
if [ -z "$RESULT" ]; then
    echo "Blender run failed; its log:" >&2
    cat "$WORK/blender.log" >&2
    exit 1
fi

awk -F, -v blender="$RESULT" -v quality="$QUALITY" -v cq="$COLLISION_QUALITY" \
    -v bthreads="$THREADS" '
    function counter(name) { return (name in column) ? best[column[name]] : "" }
    function show(value, format) { return value == "" ? "n/a" : sprintf(format, value) }
    function row(label, o, b, format) {
        printf "%-34s %12s %12s\n", label, show(o, format), show(b, format)
    }
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); column[$i] = i }; next }
    /BM_DrapeSheetOverBody/ {
        ms = $column["ms_per_step"] + 0; split($1, parts, "/")
        runs = runs sprintf(" %s threads %.1f ms,", parts[2], ms)
        if (bestMs == 0 || ms < bestMs) {
            bestMs = ms; threads = parts[2]
            for (i = 1; i <= NF; ++i) best[i] = $i
        }
    }
    END {
        n = split(blender, pairs, " ")
        for (i = 2; i <= n; ++i) { split(pairs[i], kv, "="); b[kv[1]] = kv[2] }
        steps = bestMs > 0 ? int(counter("real_time") / bestMs + 0.5) : 0
        ours = bestMs * 30 / 1000
        theirs = b["seconds"] * 30 / b["frames"]
        strain = counter("max_strain")
        if (strain != "") strain *= 100
        else if (counter("weft_max") != "" && counter("warp_max") != "")
            strain = counter("weft_max") + 0 > counter("warp_max") + 0 ? counter("weft_max") : counter("warp_max")
        cg = counter("cg_mean"); if (cg == "") cg = counter("cg_iterations")
        printf "%-34s %12s %12s\n", "", "ours", "blender"
        row("seconds per simulated second", ours, theirs, "%.3f")
        row("weft stretch, largest (%)", counter("weft_max"), b["weft_max"], "%.2f")
        row("weft stretch, 99th percentile (%)", counter("weft_p99"), b["weft_p99"], "%.2f")
        row("warp stretch, largest (%)", counter("warp_max"), b["warp_max"], "%.2f")
        row("warp stretch, 99th percentile (%)", counter("warp_p99"), b["warp_p99"], "%.2f")
        row("weft or warp, largest (%)", strain, \
            (b["weft_max"] + 0 > b["warp_max"] + 0 ? b["weft_max"] : b["warp_max"]), "%.2f")
        row("penetrations", counter("penetrations"), b["penetrations"], "%d")
        printf "blender / ours: %.2f times the time per simulated second\n", theirs / ours
        printf "ours: the fastest run, %s threads, %d steps of 1/30 s (stretch at their end),", \
            threads, steps
        printf " %s CG iterations per step\n", show(cg, "%.1f")
        printf "ours, every run per step:%s\n", substr(runs, 1, length(runs) - 1)
        printf "blender: %s threads, quality %s, collision quality %s, %d frames at 30 fps;", \
            bthreads, quality, cq, b["frames"]
        printf " largest stretch over all frames %.2f %%, %d frames with an unconverged solve\n", \
            b["worst"], b["unconverged"]
    }' "$WORK/ours.csv"
