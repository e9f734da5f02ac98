#!/usr/bin/env python3
"""Reference values for the scheduler tests, worked out from the published FSRS-5 formulas and
default parameters (see docs/spaced-repetition.md). Prints, for each rating sequence, the
stability, difficulty and interval after every rating, as the tests' table expects them.

Each step is (days since the previous rating, rating); a rating on the day of the previous one
uses the short-term stability formula. Intervals are rounded half up, at least one day, and kept
in the order Hard <= Good < Easy, as the program does."""
import math

W = [0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192,
     1.01925, 1.9395, 0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621]
DECAY = -0.5
FACTOR = 19 / 81
RETENTION = 0.9


def clamp(x, lo, hi):
    return max(lo, min(hi, x))


def d0(g):
    return W[4] - math.exp(W[5] * (g - 1)) + 1


def initial(g):
    return clamp(W[g - 1], 0.01, 36500), clamp(d0(g), 1, 10)


def retrievability(t, s):
    return (1 + FACTOR * t / s) ** DECAY


def next_difficulty(d, g):
    damped = d + (-W[6] * (g - 3)) * (10 - d) / 9
    return clamp(W[7] * d0(4) + (1 - W[7]) * damped, 1, 10)


def next_state(s, d, t, g):
    if t == 0:
        ns = s * math.exp(W[17] * (g - 3 + W[18]))
    else:
        r = retrievability(t, s)
        if g == 1:
            ns = W[11] * d ** -W[12] * ((s + 1) ** W[13] - 1) * math.exp(W[14] * (1 - r))
            ns = min(ns, s / math.exp(W[17] * W[18]))
        else:
            hard = W[15] if g == 2 else 1
            easy = W[16] if g == 4 else 1
            ns = s * (1 + math.exp(W[8]) * (11 - d) * s ** -W[9] *
                      (math.exp(W[10] * (1 - r)) - 1) * hard * easy)
    return clamp(ns, 0.01, 36500), next_difficulty(d, g)


def interval(s):
    return s / FACTOR * (RETENTION ** (1 / DECAY) - 1)


def days_for_all(state, t):
    out = []
    for g in (1, 2, 3, 4):
        s, _ = initial(g) if state is None else next_state(*state, t, g)
        out.append(int(clamp(math.floor(interval(s) + 0.5), 1, 36500)))
    out[1] = min(out[1], out[2])
    out[2] = max(out[2], out[1] + 1)
    out[3] = max(out[3], out[2] + 1)
    return out


def run(name, steps):
    state = None
    print(f"// {name}")
    for t, g in steps:
        days = days_for_all(state, t)
        state = initial(g) if state is None else next_state(*state, t, g)
        ivl = 0 if g == 1 else days[g - 1]
        print(f"    {{{t}, {g}, {state[0]:.6g}, {state[1]:.6g}, {ivl}}},")


AGAIN, HARD, GOOD, EASY = 1, 2, 3, 4
for g in (AGAIN, HARD, GOOD, EASY):
    run(f"first rating {g}", [(0, g)])
run("long success run", [(0, GOOD), (3, GOOD), (11, GOOD), (38, GOOD), (121, GOOD)])
run("lapse and relearning", [(0, GOOD), (3, GOOD), (11, AGAIN), (0, GOOD), (1, GOOD)])
run("again on a new word, then good the same day", [(0, AGAIN), (0, AGAIN), (0, GOOD)])
run("hard then easy, late", [(0, HARD), (5, HARD), (20, EASY)])
