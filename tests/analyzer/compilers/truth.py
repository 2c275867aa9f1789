# Writes a test program with its truth: NAME, NAME.expected (the program with
# exactly its real speaker instructions converted) and, where it reaches the
# speaker through DX, NAME.dx (the file offsets of those OUT DX,AL / IN AL,DX).
import os
import sys

CONVERTED = {(0xE6, 0x42): 0x60, (0xE6, 0x61): 0x61, (0xE4, 0x61): 0x62}
DX_OPCODES = (0xEE, 0xEC)  # OUT DX,AL and IN AL,DX


def write_program(out, name, image, real, dx=()):
    converted = bytearray(image)
    for at in real:
        pair = (image[at], image[at + 1])
        if pair not in CONVERTED:
            sys.exit(f"{name}: the truth's instruction at {at:#x} is not in the file")
        converted[at:at + 2] = bytes([0xCD, CONVERTED[pair]])
    for at in dx:
        if image[at] not in DX_OPCODES:
            sys.exit(f"{name}: the truth's DX access at {at:#x} is not OUT DX,AL or IN AL,DX")
    with open(os.path.join(out, name), "wb") as f:
        f.write(image)
    with open(os.path.join(out, name + ".expected"), "wb") as f:
        f.write(converted)
    if dx:
        with open(os.path.join(out, name + ".dx"), "w") as f:
            f.write("".join(f"{at:#x}\n" for at in sorted(dx)))
