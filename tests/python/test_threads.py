"""The work on threads: every function gives one thread's numbers bit for bit with any thread
count; the interpreter runs other threads while a call computes; Ctrl+C stops a long call."""
import os
import signal
import subprocess
import sys
import threading

import numpy as np
import pytest

import arcolux

THETA = np.linspace(0, 180, 181)
ODD = np.array([0.0, 3.3, 47.0, 91.0, 137.9, 180.0])

CALLS = [
    ("efficiencies", lambda t: arcolux.efficiencies(np.linspace(1.2, 1.6, 7) + 0.01j, np.geomspace(0.1, 3000, 301)[:, None], threads=t)),
    ("one large sphere on the grid", lambda t: arcolux.amplitudes(1.33, 20000, np.linspace(0, 180, 3601), threads=t)),
    ("one large sphere at any angles", lambda t: arcolux.amplitudes(1.33 + 1e-4j, 5000, np.linspace(0.05, 179.95, 1500), threads=t)),
    ("many spheres", lambda t: arcolux.amplitudes([1.33, 1.5 + 0.1j], np.linspace(1, 200, 40)[:, None], ODD, threads=t)),
    ("debye", lambda t: arcolux.debye_amplitudes(1.33, [50.0, 800.0], THETA, [1, 2], threads=t)),
    ("coated", lambda t: arcolux.coated_amplitudes(1.5 + 0.1j, 1.33, np.linspace(1, 9, 9), 10.0, THETA, threads=t)),
    ("layered", lambda t: arcolux.layered_sphere(np.linspace(1.5, 1.33, 16), 5.0, 0.5, THETA, threads=t)),
    ("beam", lambda t: arcolux.gaussian_beam_amplitudes(1.33, [10.0, 30.0], THETA, wavelength=0.5, w0=3.0, x0=1.0, threads=t)),
    ("rays", lambda t: arcolux.ray_optics_amplitudes(1.333 + 1e-5j, [500.0, 5000.0], THETA, range(6), method="young_airy", threads=t)),
    ("airy", lambda t: arcolux.airy_rainbow_amplitudes([1.333, 1.5], 1000.0, THETA, 3, threads=t)),
]


def flat(result):
    return [np.asarray(v) for v in result if v is not None and not np.isscalar(v)] if isinstance(result, tuple) \
        else [np.asarray(result)]


@pytest.mark.parametrize("name,call", CALLS, ids=[c[0] for c in CALLS])
def test_any_thread_count_gives_one_threads_numbers_bit_for_bit(name, call):
    one = flat(call(1))
    for threads in (2, 3, 8):
        many = flat(call(threads))
        for a, b in zip(one, many):
            assert a.tobytes() == b.tobytes(), (name, threads)


def test_the_interpreter_runs_other_threads_while_a_call_computes():
    state = {"inside": False, "done": False}

    def work():
        state["inside"] = True
        arcolux.amplitudes(1.33, 30000, np.linspace(0, 180, 9001), threads=1)
        state["done"] = True

    worker = threading.Thread(target=work)
    worker.start()
    turns = 0
    while not state["done"]:
        if state["inside"]:
            turns += 1
    worker.join()
    # With the interpreter's lock held through the call this thread would get a turn or two.
    assert turns > 1000


@pytest.mark.parametrize("threads", [1, 4])
def test_ctrl_c_stops_a_long_call(threads):
    timer = threading.Timer(0.3, lambda: os.kill(os.getpid(), signal.SIGINT))
    timer.start()
    try:
        # Some seconds of work on any machine (64 such spheres took under 0.3 s on four busy cores once):
        # the interrupt comes while it runs.
        with pytest.raises(KeyboardInterrupt):
            arcolux.amplitudes(1.33, np.full(1024, 40000.0), np.linspace(0, 180, 2001), threads=threads)
    finally:
        timer.cancel()


# Calls that would run for many minutes on any machine (one such sphere sums some 10^5 terms).
ENDLESS = {
    "amplitudes, one thread": "arcolux.amplitudes(1.33, np.full(400000, 1e5), [0.0, 90.0], threads=1)",
    "amplitudes, four threads": "arcolux.amplitudes(1.33, np.full(400000, 1e5), [0.0, 90.0], threads=4)",
    "efficiencies, one thread": "arcolux.efficiencies(1.33, np.full(400000, 1e5), threads=1)",
    "efficiencies, four threads": "arcolux.efficiencies(1.33, np.full(400000, 1e5), threads=4)",
}


@pytest.mark.parametrize("call", list(ENDLESS.values()), ids=list(ENDLESS))
def test_ctrl_c_ends_the_call_itself_not_only_after_it(call):
    # In a process of its own, so that a call that does not look at the signals is ended by
    # the test rather than holding it for the whole work.
    code = ("import sys\nimport numpy as np\nimport arcolux\nprint('started', flush=True)\n"
            "try:\n    %s\nexcept KeyboardInterrupt:\n    print('interrupted', flush=True)\n"
            "    sys.exit(0)\nprint('finished', flush=True)\n" % call)
    process = subprocess.Popen([sys.executable, "-c", code], stdout=subprocess.PIPE, text=True)
    try:
        assert process.stdout.readline().strip() == "started"
        threading.Event().wait(0.5)
        process.send_signal(signal.SIGINT)
        out, _ = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        pytest.fail("the call went on for a minute after Ctrl+C")
    assert out.strip() == "interrupted"
