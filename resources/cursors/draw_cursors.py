#!/ usr / bin / env python3
""
    "Draws the program's cursor pictures with ImageMagick's convert.

    Run from this folder : python3 draw_cursors.py Every picture is 32 x 32 with transparency; a soft shadow two pixels down
and right gives the raised look. Each also comes as name@2x.png, the same
drawing at 64 x 64 for screens with two device pixels to a pixel. The hot
spots live in veskcursor.cpp, in 32 x 32 pixels for both.
"""
import subprocess

SIZE = 32
SHADOW = "rgba(0,0,0,0.35)"
SCALE = 1  # set by the main loop: 1, then 2 for the @2x pictures


def pts(points):
    return " ".join(f"{x:g},{y:g}" for x, y in points)


def file_name(name):
    """arrow.png, or arrow@2x.png for the double-size drawing."""
    return name if SCALE == 1 else name.replace(".png", f"@{SCALE}x.png")


def draw(name, shapes):
    """shapes: list of (fill, stroke, mvg) drawn in order, each with a shadow pass first.

    The shapes are given in 32 x 32 pixels; a scale in front of each drawing
    enlarges them, their strokes and the shadow's offset alike."""
    scale = "" if SCALE == 1 else f"scale {SCALE},{SCALE} "
    size = SIZE * SCALE
    args = ["convert", "-size", f"{size}x{size}", "xc:none"]
    for _fill, _stroke, mvg in shapes:
        args += ["-fill", SHADOW, "-stroke", "none", "-draw", f"{scale}translate 2,2 {mvg}"]
    for fill, stroke, mvg in shapes:
        args += ["-fill", fill, "-stroke", stroke, "-strokewidth", "1", "-draw", f"{scale}{mvg}"]
    args += ["-define", "png:exclude-chunks=date,time", f"PNG32:{file_name(name)}"]
    subprocess.run(args, check=True)


def arrow():
    body = [(1.5, 1.5), (1.5, 22), (6.5, 17.5), (10.5, 26.5), (13.5, 25), (9.5, 16.5), (16.5, 16.5)]
    bevel = [(3, 5), (3, 18.5), (6.5, 15)]
    draw("arrow.png", [
        ("white", "black", f"polygon {pts(body)}"),
        ("rgb(200,210,225)", "none", f"polygon {pts(bevel)}"),
    ])


def hand():
    draw("hand.png", [
        ("rgb(255,244,225)", "black", "roundrectangle 8.5,13.5 25.5,29.5 3,3"),
        ("rgb(255,244,225)", "black", "roundrectangle 10.5,1.5 14.5,18.5 2,2"),
        ("rgb(255,244,225)", "black", "roundrectangle 14.5,9.5 18.5,18.5 2,2"),
        ("rgb(255,244,225)", "black", "roundrectangle 18.5,10.5 22.5,18.5 2,2"),
        ("rgb(255,244,225)", "black", "roundrectangle 22.5,11.5 26.5,19.5 2,2"),
        ("rgb(255,244,225)", "black", f"polygon {pts([(9, 22), (4.5, 16.5), (6.5, 14.5), (10.5, 18)])}"),
        ("rgb(230,205,170)", "none", "rectangle 11.5,25 24,28"),
    ])


def hourglass(frame):
    """Eight frames: the sand runs down in six, then the glass turns over."""
    top, waist, bottom = 6.0, 15.5, 25.0
    half_w, neck = 6.5, 1.2
    cx = 15.5

    def width_at(y):
        d = abs(y - waist) / (waist - top)
        return neck + (half_w - neck) * d

    glass = [(cx - half_w, top), (cx + half_w, top), (cx + neck, waist),
             (cx + half_w, bottom), (cx - half_w, bottom), (cx - neck, waist)]
    shapes = [
        ("rgb(225,240,255)", "black", f"polygon {pts(glass)}"),
        ("rgb(150,90,40)", "black", "rectangle 7.5,2.5 23.5,5.5"),
        ("rgb(150,90,40)", "black", "rectangle 7.5,25.5 23.5,28.5"),
    ]
    sand = "rgb(230,170,40)"
    step = min(frame, 5)
    fill = 1.0 - step / 5.0          # part of the sand still on top
    if fill > 0:
        level = waist - (waist - top - 1) * fill
        w = width_at(level)
        shapes.append((sand, "none", f"polygon {pts([(cx - w, level), (cx + w, level), (cx + neck, waist), (cx - neck, waist)])}"))
    pile = (1.0 - fill) * 6.5 + 0.5
    w = width_at(bottom - 0.5)
    shapes.append((sand, "none", f"polygon {pts([(cx - w + 0.5, bottom - 0.5), (cx + w - 0.5, bottom - 0.5), (cx + 1, bottom - pile), (cx - 1, bottom - pile)])}"))
    if 0 < fill < 1:
        shapes.append((sand, "none", f"rectangle {cx - 0.5:g},{waist:g} {cx + 0.5:g},{bottom - pile:g}"))
    draw(f"busy{frame}.png", shapes)
    if frame >= 6:
#Turning over : rotate the finished glass about its centre.
        angle = 60 if frame == 6 else 120
        name = file_name(f"busy{frame}.png")
        centre = 16 * SCALE
        subprocess.run(["convert", name, "-background", "none", "-virtual-pixel", "transparent", "-distort", "SRT", f"{centre},{centre} 0.8 {angle}",
                        "-define", "png:exclude-chunks=date,time", f"PNG32:{name}"],
                       check=True)


def move(frame):
    """Four frames: the heads step out and back while a glint circles the hub."""
    d = [0, 1, 2, 1][frame]
    c = 16
    heads = [
        [(c, 2 - d + 1), (c - 5, 8 - d), (c + 5, 8 - d)],
        [(c, 29 + d - 1), (c - 5, 24 + d), (c + 5, 24 + d)],
        [(3 - d, c), (8 - d, c - 5), (8 - d, c + 5)],
        [(28 + d, c), (24 + d, c - 5), (24 + d, c + 5)],
    ]
    shapes = [
        ("white", "black", f"polygon {pts([(c - 1.5, 8 - d), (c + 1.5, 8 - d), (c + 1.5, 24 + d), (c - 1.5, 24 + d)])}"),
        ("white", "black", f"polygon {pts([(8 - d, c - 1.5), (24 + d, c - 1.5), (24 + d, c + 1.5), (8 - d, c + 1.5)])}"),
    ]
    shapes += [("white", "black", f"polygon {pts(h)}") for h in heads]
    shapes.append(("rgb(40,90,200)", "black", f"circle {c},{c} {c + 2.5},{c}"))
#A glint that goes round the hub, so that no two frames are alike.
    gx, gy = [(-1, -1), (1, -1), (1, 1), (-1, 1)][frame]
    shapes.append(("white", "none", f"point {c + gx},{c + gy}"))
    draw(f"move{frame}.png", shapes)


if __name__ == "__main__":
    for SCALE in (1, 2):
        arrow()
        hand()
        for f in range(8):
            hourglass(f)
        for f in range(4):
            move(f)
