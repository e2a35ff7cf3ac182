"""Writes a pack manifest with one item per line, so that diffs of a pack stay readable."""
import json


def write_manifest(path, name, anchor, items, credit=None):
    """items: (file, name, scale, tags) tuples."""
    lines = ["{", f'  "name": {json.dumps(name, ensure_ascii=False)},']
    if credit:
        lines.append(f'  "credit": {json.dumps(credit, ensure_ascii=False)},')
    lines.append('  "items": [')
    for i, (file, label, scale, tags) in enumerate(items):
        item = {"file": file, "name": label, "tags": tags, "anchor": anchor, "scale": scale, "keyWhite": False}
        lines.append("    " + json.dumps(item, ensure_ascii=False) + ("," if i + 1 < len(items) else ""))
    lines += ["  ]", "}"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
