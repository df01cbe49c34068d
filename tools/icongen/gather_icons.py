#!/usr/bin/env python3
"""Gathers the icon resource paths that the property rows name.

Usage: gather_icons.py DOCS_DIR [OUTPUT]

Reads every .md document under DOCS_DIR and writes the sorted, distinct resource
paths to OUTPUT (default: resources/icons.txt beside this repository's root).
Paths in folders outside BUNDLE_FOLDERS are written with a leading "# " so the
list records them while the bundle leaves them out.

A row names its icons in one of these forms:
  ":/F/F_Name.png" (and maybe ":/F/svg_icons/F/F_Name.svg")  quoted paths
  F/F_Name, `F/F_Name`                                        folder and stem
  F, F_Name   or   F, Name                                    folder and name
  "F_Name"  or  "F_Name" (F)                                  stem with folder prefix
  Name                                                        bare name; the folder is
                                                              that of the last path
                                                              quoted before the table
A PNG path gets its SVG twin (":/F/rest.png" -> ":/F/svg_icons/F/rest.svg")
unless the same row or sentence quotes an SVG path right after it.
"""

import pathlib
import re
import sys

BUNDLE_FOLDERS = {
    "Alternate_units", "Data_Points", "Fit", "General", "Geometry", "Image_Adjust", "Lines_Arrows", "Misc",
    "Mleader", "Pattern", "Plot_style", "Primary_units", "Table", "Text", "Tolerance", "View",
}

QUOTED = re.compile(r":/[A-Za-z0-9_]+/[A-Za-z0-9_/.]*?\.(?:png|svg)")
SEP_ROW = re.compile(r"^\|[\s:|-]+\|\s*$")
IDENT = r"[A-Za-z][A-Za-z0-9_]*"
FOLDER_STEM = re.compile(rf"^`?({IDENT})/({IDENT})`?$")
FOLDER_NAME = re.compile(rf"^({IDENT}),\s*({IDENT})$")
STEM_HINT = re.compile(rf'^"({IDENT})"(?:\s*\(({IDENT})\))?$')
BARE = re.compile(rf"^`?({IDENT})`?$")
# The template "Folder/Stem" that explains the notation names no image.
TEMPLATE = {":/Folder/Stem.png", ":/Folder/svg_icons/Folder/Stem.svg"}
NO_ICON = {"", "none", "empty", "-", "no", "default"}
# "F/F_Name" is unambiguous wherever it stands, in a table or in prose.
INLINE_STEM = re.compile(rf"\b({IDENT})/(\1_[A-Za-z0-9_]*[A-Za-z0-9])")
# Images the bundle is said to hold although no row collects them yet.
HELD = re.compile(r'bundle holds images? named ((?:"\w+"(?:,\s*|\s+and\s+)?)+)')


def svg_twin(png):
    folder, rest = png[2:].split("/", 1)
    return f":/{folder}/svg_icons/{folder}/{rest[:-4]}.svg"


def paths_in_text(text):
    """Quoted paths of one row or sentence; a PNG not followed by an SVG gets its twin."""
    found = [p for p in QUOTED.findall(text) if p not in TEMPLATE]
    out = []
    for i, p in enumerate(found):
        out.append(p)
        if p.endswith(".png") and not (i + 1 < len(found) and found[i + 1].endswith(".svg")):
            out.append(svg_twin(p))
    return out


def split_row(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


class Gatherer:
    def __init__(self):
        self.paths = set()
        self.unparsed = []

    def add_stem(self, folder, stem):
        png = f":/{folder}/{stem}.png"
        self.paths.update([png, svg_twin(png)])

    def inline_stems(self, text):
        for m in INLINE_STEM.finditer(text):
            self.add_stem(m.group(1), m.group(2))

    def icon_cell(self, cell, context_folder, known, where):
        if QUOTED.search(cell):
            return  # quoted paths are taken with the whole row
        if cell.lower() in NO_ICON or cell.startswith("*") or cell.lower().startswith(("see ", "below")):
            return
        m = FOLDER_STEM.match(cell)
        if m:
            self.add_stem(m.group(1), m.group(2))
            return
        m = FOLDER_NAME.match(cell)
        if m:
            folder, name = m.groups()
            self.add_stem(folder, name if name.startswith(folder + "_") else f"{folder}_{name}")
            return
        m = STEM_HINT.match(cell) or BARE.match(cell)
        if m:
            stem = m.group(1)
            folder = m.group(2) if m.re is STEM_HINT else None
            if folder is None:
                folder = next((f for f in sorted(known, key=len, reverse=True) if stem.startswith(f + "_")), None)
            if folder is None and context_folder:
                folder, stem = context_folder, f"{context_folder}_{stem}"
            if folder:
                self.add_stem(folder, stem)
                return
        self.unparsed.append(f"{where}: {cell}")

    def document(self, path, known):
        lines = path.read_text(encoding="utf-8").split("\n")
        context_folder = None
        i = 0
        while i < len(lines):
            line = lines[i]
            if line.startswith("#"):
                context_folder = None
            if line.startswith("|") and i + 1 < len(lines) and SEP_ROW.match(lines[i + 1]):
                header = split_row(line)
                cols = [k for k, h in enumerate(header) if re.search(r"icon|stem", h, re.I)]
                i += 2
                while i < len(lines) and lines[i].startswith("|"):
                    row = split_row(lines[i])
                    self.paths.update(paths_in_text(lines[i]))
                    self.inline_stems(lines[i])
                    for k in cols:
                        if k < len(row):
                            self.icon_cell(row[k], context_folder, known, f"{path.name}:{i + 1}")
                    i += 1
                continue
            for m in HELD.finditer(line):
                for stem in re.findall(r'"(\w+)"', m.group(1)):
                    self.icon_cell(f'"{stem}"', None, known, f"{path.name}:{i + 1}")
            for sentence in re.split(r"(?<=[.;])\s+(?=[A-Z(])", line):
                self.paths.update(paths_in_text(sentence))
            self.inline_stems(line)
            quoted = [p for p in QUOTED.findall(line) if p not in TEMPLATE]
            if quoted:
                context_folder = quoted[-1][2:].split("/", 1)[0]
            i += 1


def known_folders(docs):
    """Folders named explicitly anywhere, to split a stem such as Lines_Arrows_ArrowSize."""
    known = set()
    for doc in docs:
        text = doc.read_text(encoding="utf-8")
        known.update(p[2:].split("/", 1)[0] for p in QUOTED.findall(text) if p not in TEMPLATE)
        known.update(m.group(1) for m in re.finditer(rf"\b({IDENT})/\1_", text))
    return known


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    docs = sorted(pathlib.Path(argv[1]).glob("*.md"))
    if not docs:
        sys.exit(f"no documents under {argv[1]}")
    out = pathlib.Path(argv[2]) if len(argv) > 2 else pathlib.Path(__file__).resolve().parents[2] / "resources/icons.txt"
    known = known_folders(docs)
    g = Gatherer()
    for doc in docs:
        g.document(doc, known)
    for u in g.unparsed:
        print("unparsed icon cell:", u, file=sys.stderr)
    lines = []
    for p in sorted(g.paths):
        lines.append(p if p[2:].split("/", 1)[0] in BUNDLE_FOLDERS else "# " + p)
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    kept = [p for p in lines if not p.startswith("#")]
    png = sum(p.endswith(".png") for p in kept)
    print(f"{len(lines)} paths, {len(kept)} in the bundle ({png} PNG, {len(kept) - png} SVG), "
          f"{len(lines) - len(kept)} outside it", file=sys.stderr)
    return 1 if g.unparsed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
