"""Compares two PNG pictures with ImageMagick: the RMS difference of their channels, from 0
(identical) to 1."""
import re
import subprocess


def rms_difference(a, b):
    done = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"],
                          capture_output=True, text=True)
    found = re.search(r"\(([0-9.eE+-]+)\)", done.stderr)
    if not found:
        raise RuntimeError("compare could not read %s and %s: %s" % (a, b, done.stderr.strip()))
    return float(found.group(1))
