"""The house style every model script shares: palette, materials, rounded shapes, export.

Run by Blender 3.4 (`blender -b --factory-startup --python tools/art/<family>.py -- out.glb
[--preview out.png]`). Blender's space: Z up, a prop's front faces -Y, +X is the viewer's right,
metres. Shapes are built from code alone (no random numbers, no clock), so two runs write the
same bytes.
"""
import math
import os
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEXTURES = os.path.join(ROOT, "assets", "textures")

# Saturated toy colours for hazards, calm ones for wood and stone.
PALETTE = {
    "steel": "#c9d0d8", "steel_dark": "#6d7680", "iron": "#4c535b", "chrome": "#e4e8ee",
    "wood": "#b98a57", "wood_dark": "#7a5232", "wood_light": "#d9b07a", "log": "#8a5a34",
    "stone": "#9a968e", "stone_dark": "#77736c", "stone_light": "#b8b3a8",
    "lava": "#ff6a1a", "lava_hot": "#ffd23a", "acid": "#86ff3c", "cactus": "#3f9a44",
    "cactus_dark": "#2f7a36", "spine": "#fbf4d6", "terracotta": "#d0683c",
    "yellow": "#f5b81c", "orange": "#f28a1d", "red": "#e2383f", "blue": "#2f72b8",
    "purple": "#7d63c2", "teal": "#2aa198", "green": "#4caf50", "black": "#26282c",
    "white": "#f4f1ea", "rubber": "#2b2d31", "brick": "#bc5a40", "mortar": "#e6dccb",
    "cheese": "#ffd23f", "glove": "#ffffff", "cuff": "#e9eef5",
}


def srgb_to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def rgba(hex_colour):
    """A '#rrggbb' colour as the linear RGBA Blender's materials hold (glTF stores it linear too)."""
    h = PALETTE.get(hex_colour, hex_colour).lstrip("#")
    return tuple(srgb_to_linear(int(h[i:i + 2], 16) / 255) for i in (0, 2, 4)) + (1.0,)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for block in (bpy.data.meshes, bpy.data.materials, bpy.data.images, bpy.data.objects):
        for item in list(block):
            block.remove(item)


_materials = {}


def material(name, colour, roughness=0.6, metallic=0.0, texture=None, emission=None, emission_strength=1.0):
    """One principled material (what the glTF exporter understands), shared by name."""
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = rgba(colour)
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Metallic"].default_value = metallic
    bsdf.inputs["IOR"].default_value = 1.5
    m.use_backface_culling = True
    if texture:
        image = bpy.data.images.load(os.path.join(TEXTURES, texture))
        image.pack()
        node = m.node_tree.nodes.new("ShaderNodeTexImage")
        node.image = image
        node.interpolation = "Linear"
        # The texture is a light pattern the base colour tints: multiply them in the shader the
        # exporter reads as baseColorFactor x baseColorTexture.
        mix = m.node_tree.nodes.new("ShaderNodeMix")
        mix.data_type = "RGBA"
        mix.blend_type = "MULTIPLY"
        mix.inputs[0].default_value = 1.0
        mix.inputs[7].default_value = rgba(colour)
        m.node_tree.links.new(node.outputs["Color"], mix.inputs[6])
        m.node_tree.links.new(mix.outputs[2], bsdf.inputs["Base Color"])
    if emission:
        bsdf.inputs["Emission"].default_value = rgba(emission)
        bsdf.inputs["Emission Strength"].default_value = emission_strength
    m.diffuse_color = rgba(colour)
    _materials[name] = m
    return m


def _object(name, bm, mat):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    if mat is not None:
        obj.data.materials.append(mat)
    return obj


def _place(obj, at=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
    obj.location = at
    obj.rotation_euler = [math.radians(a) for a in rot]
    obj.scale = scale
    return obj


def bevel(obj, width, segments=3, angle=40):
    mod = obj.modifiers.new("Bevel", "BEVEL")
    mod.width = width
    mod.segments = segments
    mod.limit_method = "ANGLE"
    mod.angle_limit = math.radians(angle)
    mod.use_clamp_overlap = True
    return obj


def subdivide(obj, levels=2):
    mod = obj.modifiers.new("Subdivision", "SUBSURF")
    mod.levels = levels
    mod.render_levels = levels
    return obj


def skin(name, points, edges, radii, mat=None, levels=2):
    """A smooth creature or limb: a skin modifier over a stick skeleton of `points` joined by
    `edges`, each point as thick as its radius (a number, or a pair across and up), rounded by
    subdivision."""
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(points, edges, [])
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.modifiers.new("Skin", "SKIN")
    for v, r in zip(mesh.skin_vertices[0].data, radii):
        v.radius = r if isinstance(r, (tuple, list)) else (r, r)
    mesh.skin_vertices[0].data[0].use_root = True
    subdivide(obj, levels)
    if mat is not None:
        obj.data.materials.append(mat)
    return obj


def box(name, size, at=(0, 0, 0), mat=None, round=0.04, segments=3, rot=(0, 0, 0)):
    """A box with rounded edges, `size` its full extent, centred on `at`."""
    bm = bmesh.new()
    bm.loops.layers.uv.new("UVMap")
    bmesh.ops.create_cube(bm, size=1.0, calc_uvs=True)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    obj = _place(_object(name, bm, mat), at, rot)
    if round > 0:
        bevel(obj, min(round, min(size) * 0.45), segments)
    return obj


def cylinder(name, radius, depth, at=(0, 0, 0), mat=None, axis="Z", round=0.02, vertices=32, radius2=None, rot=None):
    """A cylinder (a cone frustum with `radius2`) along `axis`, centred on `at`, edges rounded."""
    bm = bmesh.new()
    bm.loops.layers.uv.new("UVMap")
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=vertices, radius1=radius,
                          radius2=radius if radius2 is None else radius2, depth=depth, calc_uvs=True)
    if rot is None:
        rot = {"Z": (0, 0, 0), "X": (0, 90, 0), "Y": (90, 0, 0)}[axis]
    obj = _place(_object(name, bm, mat), at, rot)
    if round > 0:
        bevel(obj, min(round, depth * 0.45, radius * 0.45), 3)
    return obj


def sphere(name, radius, at=(0, 0, 0), mat=None, scale=(1, 1, 1), segments=24, rings=14, rot=(0, 0, 0)):
    bm = bmesh.new()
    bm.loops.layers.uv.new("UVMap")
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=radius, calc_uvs=True)
    return _place(_object(name, bm, mat), at, rot, scale)


def torus(name, radius, tube, at=(0, 0, 0), mat=None, rot=(0, 0, 0), segments=32, sides=10, scale=(1, 1, 1)):
    bm = bmesh.new()
    verts = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        ring = []
        for j in range(sides):
            b = 2 * math.pi * j / sides
            r = radius + tube * math.cos(b)
            ring.append(bm.verts.new((r * math.cos(a), r * math.sin(a), tube * math.sin(b))))
        verts.append(ring)
    for i in range(segments):
        for j in range(sides):
            a, b = verts[i], verts[(i + 1) % segments]
            bm.faces.new((a[j], b[j], b[(j + 1) % sides], a[(j + 1) % sides]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _place(_object(name, bm, mat), at, rot, scale)


def from_data(name, verts, faces, mat=None, at=(0, 0, 0), rot=(0, 0, 0)):
    """A mesh from vertex and face lists (faces made outward-facing)."""
    bm = bmesh.new()
    vs = [bm.verts.new(v) for v in verts]
    for f in faces:
        bm.faces.new([vs[i] for i in f])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _place(_object(name, bm, mat), at, rot)


def frame(axis):
    """Two unit vectors across `axis`, so that u x v = axis."""
    w = Vector(axis).normalized()
    ref = Vector((0, 0, 1)) if abs(w.z) < 0.9 else Vector((1, 0, 0))
    u = ref.cross(w).normalized()
    return u, w.cross(u), w


def lathe(origin, axis, profile, segments=20, power=2.0, squash=(1.0, 1.0), turn=0.0):
    """A closed body of revolution about `axis` through `origin`: `profile` is (t, r) from one
    end to the other (r = 0 closes an end); cross-sections are superellipses of `power`,
    stretched by `squash` along the frame's two cross directions."""
    u, v, w = frame(axis)
    o = Vector(origin)
    verts, rings = [], []
    for t, r in profile:
        if r == 0:
            rings.append([len(verts)])
            verts.append(o + w * t)
            continue
        ring = []
        for j in range(segments):
            a = 2 * math.pi * j / segments + turn
            c, s = math.cos(a), math.sin(a)
            c = math.copysign(abs(c) ** (2 / power), c)
            s = math.copysign(abs(s) ** (2 / power), s)
            ring.append(len(verts))
            verts.append(o + w * t + u * (r * squash[0] * c) + v * (r * squash[1] * s))
        rings.append(ring)
    faces = []
    for a, b in zip(rings, rings[1:]):
        if len(a) == 1:
            faces += [(a[0], b[(j + 1) % segments], b[j]) for j in range(segments)]
        elif len(b) == 1:
            faces += [(a[j], a[(j + 1) % segments], b[0]) for j in range(segments)]
        else:
            faces += [(a[j], a[(j + 1) % segments], b[(j + 1) % segments], b[j]) for j in range(segments)]
    return verts, faces


def ellipsoid(centre, radii, segments=20, rings=12, axis=(0, 0, 1)):
    profile = [(-1.0, 0)] + [(-math.cos(math.pi * i / rings), math.sin(math.pi * i / rings))
                             for i in range(1, rings)] + [(1.0, 0)]
    verts, faces = lathe((0, 0, 0), axis, profile, segments)
    u, v, w = frame(axis)
    out = []
    for p in verts:
        local = (p.dot(u) * radii[0], p.dot(v) * radii[1], p.dot(w) * radii[2])
        out.append(Vector(centre) + u * local[0] + v * local[1] + w * local[2])
    return out, faces


def tube(points, radius, sides=6):
    """A thread along `points`, closed at both ends."""
    pts = [Vector(p) for p in points]
    verts, rings = [], []
    for i, p in enumerate(pts):
        t = (pts[min(i + 1, len(pts) - 1)] - pts[max(i - 1, 0)]).normalized()
        u, v, _ = frame(t)
        ring = []
        for j in range(sides):
            a = 2 * math.pi * j / sides
            ring.append(len(verts))
            verts.append(p + (u * math.cos(a) + v * math.sin(a)) * radius)
        rings.append(ring)
    first = (pts[0] - pts[1]).normalized() * radius * 0.8 + pts[0]
    last = (pts[-1] - pts[-2]).normalized() * radius * 0.8 + pts[-1]
    verts += [first, last]
    a, b = len(verts) - 2, len(verts) - 1
    faces = [(a, rings[0][(j + 1) % sides], rings[0][j]) for j in range(sides)]
    for r0, r1 in zip(rings, rings[1:]):
        faces += [(r0[j], r0[(j + 1) % sides], r1[(j + 1) % sides], r1[j]) for j in range(sides)]
    faces += [(rings[-1][j], rings[-1][(j + 1) % sides], b) for j in range(sides)]
    return verts, faces


def hash01(*keys):
    """A repeatable number in [0, 1) from integers: the scripts' only source of variety."""
    h = 2166136261
    for k in keys:
        h = ((h ^ (int(k) & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
        h ^= h >> 15
    return (h & 0xFFFFFF) / float(0x1000000)


def pebble(name, size, at=(0, 0, 0), mat=None, seed=0, lumpy=0.18, flat=True, rot=(0, 0, 0), top=None):
    """A rounded stone of about `size` (full extent), lumpy by a seeded amount; `flat` cuts its
    underside so it sits on the floor, with `at` the middle of that underside; `top` (a share of
    the half height) flattens its crown into a block."""
    bm = bmesh.new()
    bm.loops.layers.uv.new("UVMap")
    bmesh.ops.create_icosphere(bm, subdivisions=3, radius=0.5, calc_uvs=True)
    for i, v in enumerate(bm.verts):
        d = v.co.normalized()
        bump = 1 + lumpy * (hash01(seed, round(d.x * 3), round(d.y * 3), round(d.z * 3)) - 0.5)
        v.co = Vector((d.x * size[0], d.y * size[1], d.z * size[2])) * (0.5 * bump)
        if flat and v.co.z < -size[2] * 0.3:
            v.co.z = -size[2] * 0.3
        if top is not None and v.co.z > size[2] * 0.5 * top:
            v.co.z = size[2] * 0.5 * top + (v.co.z - size[2] * 0.5 * top) * 0.25
    if flat:
        bmesh.ops.translate(bm, vec=Vector((0, 0, size[2] * 0.3)), verts=bm.verts)
    return _place(_object(name, bm, mat), at, rot)


def shape(name, data, mat=None, at=(0, 0, 0), rot=(0, 0, 0)):
    """An object from a (verts, faces) pair of lathe(), ellipsoid() or tube()."""
    return from_data(name, [tuple(v) for v in data[0]], data[1], mat, at, rot)


def bake(obj):
    """Applies the object's modifiers and transform to its mesh (the object stays at the origin)."""
    deps = bpy.context.evaluated_depsgraph_get()
    evaluated = obj.evaluated_get(deps)
    mesh = bpy.data.meshes.new_from_object(evaluated)
    mesh.transform(obj.matrix_world)
    old = obj.data
    obj.modifiers.clear()
    obj.data = mesh
    obj.matrix_world = Matrix.Identity(4)
    bpy.data.meshes.remove(old)
    return obj


def join(name, parts, pivot=(0, 0, 0), smooth_angle=35):
    """One node of the model: `parts` baked and merged in the order given (so the file's vertex
    order never depends on Blender's selection order), its origin at `pivot` (where it turns or
    stands), smooth shaded with crisp edges past `smooth_angle` degrees."""
    verts, faces, mats, uvs, materials = [], [], [], [], []
    for p in parts:
        bake(p)
        me = p.data
        slots = []
        for m in me.materials:
            if m not in materials:
                materials.append(m)
            slots.append(materials.index(m))
        layer = me.uv_layers.active
        # Some of Blender's primitives come out in a different face order from run to run: put
        # faces (each started at its least corner) and then vertices in an order of their own.
        key = [tuple(round(c * 1e5) for c in v.co) for v in me.vertices]
        polys = []
        for poly in me.polygons:
            loops = list(zip(poly.vertices, [tuple(layer.data[i].uv) if layer else (0.0, 0.0) for i in poly.loop_indices]))
            start = min(range(len(loops)), key=lambda i: key[loops[i][0]])
            loops = loops[start:] + loops[:start]
            polys.append((tuple(key[v] for v, _ in loops), slots[poly.material_index] if slots else 0, loops))
        polys.sort(key=lambda e: (e[0], e[1]))
        index = {}
        for _, mat, loops in polys:
            for v, _ in loops:
                if v not in index:
                    index[v] = len(verts)
                    verts.append(tuple(me.vertices[v].co - Vector(pivot)))
            faces.append([index[v] for v, _ in loops])
            mats.append(mat)
            uvs += [uv for _, uv in loops]
        bpy.data.objects.remove(p)
        bpy.data.meshes.remove(me)
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(verts, [], faces)
    for m in materials:
        mesh.materials.append(m)
    mesh.polygons.foreach_set("material_index", mats)
    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    layer = mesh.uv_layers.new(name="UVMap")
    layer.data.foreach_set("uv", [c for uv in uvs for c in uv])
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(smooth_angle)
    mesh.validate()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = pivot
    return obj


def repeat(count, make):
    return [make(i) for i in range(count)]


def args():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out = argv[0] if argv else None
    preview = argv[argv.index("--preview") + 1] if "--preview" in argv else None
    return out, preview


def export(path):
    bpy.ops.object.select_all(action="DESELECT")
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_apply=True, export_yup=True,
                              export_texcoords=True, export_normals=True, export_tangents=False,
                              export_materials="EXPORT", export_colors=False, export_cameras=False,
                              export_lights=False, export_extras=False, export_animations=False,
                              export_skins=True, export_all_influences=False, export_morph=False,
                              use_selection=False, export_image_format="AUTO")


def preview(path, size=320, samples=12, view=(0, -1, 0.35), distance=None, target=None):
    """A quick Cycles render of the scene from the front and a little above, for looking at."""
    scene = bpy.context.scene
    objs = [o for o in scene.objects if o.type == "MESH"]
    corners = [o.matrix_world @ Vector(c) for o in objs for c in o.bound_box]
    lo = Vector((min(c[i] for c in corners) for i in range(3)))
    hi = Vector((max(c[i] for c in corners) for i in range(3)))
    centre = Vector(target) if target else (lo + hi) / 2
    extent = (hi - lo).length
    direction = Vector(view).normalized()
    cam_data = bpy.data.cameras.new("PreviewCamera")
    cam_data.lens = 50
    cam = bpy.data.objects.new("PreviewCamera", cam_data)
    scene.collection.objects.link(cam)
    cam.location = centre + direction * (distance or extent * 1.9)
    cam.rotation_euler = (-direction).to_track_quat("-Z", "Y").to_euler()
    scene.camera = cam
    sun_data = bpy.data.lights.new("PreviewSun", "SUN")
    sun_data.energy = 3.5
    sun = bpy.data.objects.new("PreviewSun", sun_data)
    sun.rotation_euler = (math.radians(50), math.radians(-20), math.radians(-30))
    scene.collection.objects.link(sun)
    world = bpy.data.worlds.new("PreviewWorld")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = rgba("#dfe9f2")
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.9
    scene.world = world
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.render.threads_mode = "FIXED"
    scene.render.threads = 4
    scene.render.resolution_x = size
    scene.render.resolution_y = size
    scene.render.filepath = path
    scene.view_settings.view_transform = "Standard"
    bpy.ops.render.render(write_still=True)


def main(build):
    """Builds the family's model, writes it to the path on the command line, renders a preview
    when asked. `build` may return {node: (x, y, z)}: where to move nodes for the preview."""
    out, png = args()
    reset()
    spread = build() or {}
    if out:
        export(out)
    if png:
        # Nodes that share a pivot are moved apart to be seen side by side; the file is written.
        for name, offset in spread.items():
            bpy.data.objects[name].location += Vector(offset)
        preview(png)
