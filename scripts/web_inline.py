#!/usr/bin/env python3
"""Writes the page's style sheet and script into its index.html, so that
the page itself is the only request besides the calculation module and
its loader, and drops the two from the offline copy's list of files.

Usage: web_inline.py SITE (the built folder, changed in place). The
sources stay separate files in web/static."""
import pathlib
import sys

site = pathlib.Path(sys.argv[1])
page = (site / "index.html").read_text(encoding="utf-8")
style = (site / "zoltera.css").read_text(encoding="utf-8")
script = (site / "page.js").read_text(encoding="utf-8")


def replace_once(text, old, new):
    if text.count(old) != 1:
        sys.exit(f"web_inline.py: expected one {old!r}")
    return text.replace(old, new)


for text, closing in ((style, "</style"), (script, "</script")):
    if closing in text.lower() or "<!--" in text:
        sys.exit(f"web_inline.py: {closing}> or <!-- inside the inlined text")

page = replace_once(page, '<link rel="stylesheet" href="zoltera.css">', f"<style>\n{style}</style>")
# Run where a deferred script would: once the whole document is parsed.
page = replace_once(page, '<script src="page.js" defer></script>\n', "")
page = replace_once(page, "</body>", f"<script>\n{script}</script>\n</body>")
(site / "index.html").write_text(page, encoding="utf-8")
(site / "zoltera.css").unlink()
(site / "page.js").unlink()

worker = (site / "sw.js").read_text(encoding="utf-8")
worker = replace_once(worker, '"zoltera.css", "page.js", ', "")
(site / "sw.js").write_text(worker, encoding="utf-8")
