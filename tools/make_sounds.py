#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/audio/ (mono, 22050 Hz, 16-bit WAV).

Standard library only, with a fixed random seed, so the committed files can be rebuilt
byte for byte:  python3 tools/make_sounds.py [OUTPUT_DIR]

Each clip is built from a few plain pieces: oscillators, filtered noise, envelopes and short
grains scattered in time. Music loops render into a ring, so note tails wrap round and the
loop joins without a click.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# --- building blocks --------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dst starting at `at` seconds (wrapping round the end for loops)."""
    start = int(at * RATE)
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain
    return dst


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of time."""
    out, y = [], 0.0
    for i, v in enumerate(x):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x, centre, q=2.0):
    """RBJ biquad band-pass (constant peak gain); centre may be a function of time."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        f = centre(i / RATE) if callable(centre) else centre
        f = min(max(f, 20.0), RATE * 0.45)
        w = TAU * f / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def tone(seconds, freq, partials=((1, 1.0),), phase=0.0):
    """Sum of harmonics; freq may be a function of time (its phase is integrated)."""
    out, ph = [], phase
    for i in range(int(seconds * RATE)):
        f = freq(i / RATE) if callable(freq) else freq
        ph += TAU * f / RATE
        out.append(sum(g * math.sin(k * ph) for k, g in partials))
    return out


def saw_partials(n):
    return tuple((k, (1.0 if k % 2 else -1.0) / k) for k in range(1, n + 1))


def square_partials(n):
    return tuple((k, 1.0 / k) for k in range(1, n + 1, 2))


def envelope(x, attack, decay, shape=None):
    """Linear attack then exponential decay with time constant `decay` seconds."""
    out = []
    for i, v in enumerate(x):
        t = i / RATE
        g = t / attack if t < attack else math.exp(-(t - attack) / decay)
        if shape:
            g *= shape(t)
        out.append(v * g)
    return out


def adsr(x, a, d, s, r):
    n = len(x)
    total = n / RATE
    out = []
    for i, v in enumerate(x):
        t = i / RATE
        if t < a:
            g = t / a
        elif t < a + d:
            g = 1.0 - (1.0 - s) * (t - a) / d
        else:
            g = s
        if t > total - r:
            g *= max(0.0, (total - t) / r)
        out.append(v * g)
    return out


def normalise(x, peak=0.9):
    top = max(1e-9, max(abs(v) for v in x))
    return [v * peak / top for v in x]


def fade_edges(x, seconds=0.004):
    n = min(len(x) // 2, int(seconds * RATE))
    for i in range(n):
        g = i / n
        x[i] *= g
        x[-1 - i] *= g
    return x


def make_loop(x, seconds, crossfade=0.05):
    """Folds the part of x past `seconds` back over its start, so the end runs into the start."""
    n, f = int(seconds * RATE), int(crossfade * RATE)
    out = x[:n]
    for i in range(f):
        g = i / f
        out[i] = x[i] * g + x[n + i] * (1.0 - g)
    return out


def soft_clip(x, drive=1.0):
    return [math.tanh(v * drive) for v in x]


def note_hz(name):
    """'A4' -> 440 Hz; sharps as 'C#4'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2.0 ** ((names[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12.0)


# --- the clips --------------------------------------------------------------------------------

def crunchy_break(rng):
    """Something snapping and crumbling: a dull knock, then a cluster of dry cracks."""
    out = silence(0.6)
    knock = envelope(lowpass(noise(0.12, rng), 300.0), 0.002, 0.03)
    mix_into(out, knock, 0.0, 1.5)
    t = 0.0
    while t < 0.45:
        grain = envelope(noise(rng.uniform(0.004, 0.02), rng), 0.0005, rng.uniform(0.002, 0.008))
        grain = bandpass(grain, rng.uniform(900.0, 4200.0), 1.5)
        mix_into(out, grain, t, rng.uniform(0.5, 1.6) * math.exp(-t * 5.0))
        t += rng.expovariate(1.0 / 0.018) * (1.0 + t * 3.0)
    return fade_edges(normalise(soft_clip(out, 1.5)))


def win_break(rng):
    """The win: the crunch with a heavy thump under it, pressed loud, then a bright sting (a major
    chord stab that rises an octave, over a shimmer) that says "done!"."""
    n = 1.2
    out = silence(n)
    thump = envelope(tone(0.35, lambda t: 50.0 + 90.0 * math.exp(-t * 18.0), ((1, 1.0), (2, 0.25))), 0.002, 0.09)
    mix_into(out, thump, 0.0, 1.4)
    mix_into(out, crunchy_break(rng), 0.0, 1.0)
    stab = silence(1.1)
    for k, name in enumerate(("C5", "E5", "G5", "C6")):
        f = note_hz(name)
        glide = lambda t, f=f: f * (1.0 + 0.06 * min(t / 0.05, 1.0))
        voice = envelope(tone(1.1, glide, saw_partials(10), phase=rng.uniform(0, TAU)), 0.006, 0.16)
        mix_into(stab, lowpass(voice, lambda t: 1500.0 + 5000.0 * math.exp(-t * 6.0)), 0.0, 0.5 - 0.06 * k)
    zing = envelope(tone(0.3, lambda t: 1046.5 * 2.0 ** min(t / 0.12, 1.0), ((1, 1.0), (2, 0.3))), 0.003, 0.09)
    mix_into(stab, zing, 0.0, 0.35)
    shimmer = envelope(highpass(noise(0.7, rng), 6000.0), 0.01, 0.18)
    mix_into(stab, shimmer, 0.0, 0.25)
    mix_into(out, stab, 0.09, 0.9)
    return fade_edges(normalise(soft_clip(normalise(out), 2.2), 0.95), 0.01)


def pick_blip(rng):
    """A short, friendly rising blip."""
    x = tone(0.09, lambda t: 620.0 + 9000.0 * t, square_partials(5))
    return fade_edges(normalise(envelope(x, 0.003, 0.025)))


def ui_click(rng):
    """A soft, rounded tap for interface buttons: a short woody knock with a hint of pitch."""
    x = tone(0.06, lambda t: 1100.0 - 4000.0 * t, ((1, 1.0), (2, 0.25)))
    x = envelope(x, 0.0015, 0.012)
    knock = envelope(bandpass(noise(0.01, rng), 2400.0, 3.0), 0.0003, 0.003)
    mix_into(x, knock, 0.0, 0.5)
    return fade_edges(normalise(x, 0.6))


def gun_shot(rng):
    """A crack of broadband noise over a falling low boom, with a short room tail."""
    crack = envelope(highpass(noise(0.08, rng), 1200.0), 0.0005, 0.012)
    boom = envelope(tone(0.35, lambda t: 40.0 + 110.0 * math.exp(-t * 25.0)), 0.001, 0.08)
    tail = envelope(lowpass(noise(0.5, rng), 1800.0), 0.002, 0.12)
    out = silence(0.55)
    mix_into(out, crack, 0.0, 2.5)
    mix_into(out, boom, 0.0, 0.5)
    mix_into(out, bandpass(tail, 900.0, 0.8), 0.0, 1.2)
    return fade_edges(normalise(soft_clip(out, 2.0)))


def explosion(rng):
    """A blast: sharp onset, then a long rumble that darkens as it dies away."""
    n = 1.8
    body = lowpass(noise(n, rng), lambda t: 200.0 + 2600.0 * math.exp(-t * 3.0))
    body = lowpass(body, 900.0)
    body = envelope(body, 0.004, 0.45, lambda t: 1.0 + 0.25 * math.sin(TAU * 7.0 * t))
    thump = envelope(tone(0.6, lambda t: 30.0 + 60.0 * math.exp(-t * 8.0)), 0.002, 0.18)
    debris = silence(n)
    for _ in range(40):
        t = rng.uniform(0.05, 1.2)
        g = envelope(bandpass(noise(0.015, rng), rng.uniform(600.0, 2500.0), 2.0), 0.0005, 0.004)
        mix_into(debris, g, t, 0.35 * math.exp(-t * 1.5))
    out = silence(n)
    mix_into(out, body, 0.0, 3.0)
    mix_into(out, thump, 0.0, 1.0)
    mix_into(out, debris, 0.0, 1.0)
    return fade_edges(normalise(soft_clip(out, 1.6)), 0.03)


def splash(rng):
    """Water: a rushing burst that opens up and settles, with bubbles popping after it."""
    n = 0.9
    rush = bandpass(noise(n, rng), lambda t: 700.0 + 3500.0 * math.exp(-((t - 0.08) ** 2) / 0.01), 0.9)
    rush = envelope(rush, 0.015, 0.16)
    out = silence(n)
    mix_into(out, rush, 0.0, 2.0)
    for _ in range(18):
        t = rng.uniform(0.08, 0.75)
        f0 = rng.uniform(350.0, 1100.0)
        bubble = envelope(tone(0.04, lambda s, f0=f0: f0 * (1.0 + 12.0 * s)), 0.001, 0.01)
        mix_into(out, bubble, t, rng.uniform(0.1, 0.35) * math.exp(-t * 2.0))
    return fade_edges(normalise(out), 0.01)


def electric_buzz(rng):
    """Mains hum with a harsh edge and irregular arcing crackle; loops."""
    n = 1.05
    hum = tone(n, 100.0, saw_partials(30))
    hum = highpass([math.tanh(3.0 * v) for v in hum], 250.0)
    arcs = [0.0] * int(n * RATE)
    i = 0
    while i < len(arcs):
        length = int(rng.uniform(0.005, 0.05) * RATE)
        if rng.random() < 0.5:
            for k in range(min(length, len(arcs) - i)):
                arcs[i + k] = rng.uniform(-1.0, 1.0)
        i += length
    arcs = highpass(arcs, 2500.0)
    out = [0.6 * h + 0.4 * a for h, a in zip(hum, arcs)]
    return normalise(make_loop(out, 1.0), 0.8)


def fire_crackle(rng):
    """A soft roar under sharp wood crackles and a few pops; loops."""
    n = 1.65
    roar = highpass(lowpass(lowpass(noise(n, rng), 600.0), 600.0), 80.0)
    roar = [v * (0.8 + 0.2 * math.sin(TAU * 1.3 * i / RATE)) for i, v in enumerate(roar)]
    out = [3.0 * v for v in roar]
    for _ in range(70):
        t = rng.uniform(0.0, n)
        click = envelope(highpass(noise(0.006, rng), 2000.0), 0.0002, rng.uniform(0.0008, 0.003))
        mix_into(out, click, t, rng.uniform(0.6, 1.6), wrap=True)
    for _ in range(5):
        t = rng.uniform(0.0, n)
        pop = envelope(bandpass(noise(0.03, rng), rng.uniform(400.0, 900.0), 3.0), 0.001, 0.01)
        mix_into(out, pop, t, 1.5, wrap=True)
    return normalise(make_loop(out, 1.6), 0.8)


def circular_saw(rng):
    """A motor whine with a gritty cutting edge that wavers as it bites."""
    n = 1.3
    bite = lambda t: 1.0 + 0.04 * math.sin(TAU * 3.0 * t) - 0.06 * math.exp(-((t - 0.7) ** 2) / 0.02)
    motor = tone(n, lambda t: 180.0 * bite(t), saw_partials(25))
    whine = tone(n, lambda t: 2700.0 * bite(t), ((1, 1.0), (2, 0.3)))
    grit = bandpass(noise(n, rng), 3500.0, 1.0)
    out = [0.5 * m + 0.45 * w + 0.5 * g for m, w, g in zip(motor, whine, grit)]
    return fade_edges(normalise(adsr(soft_clip(out, 1.5), 0.05, 0.1, 0.9, 0.1)), 0.01)


def pop(rng):
    """A cork or bubble pop: a click and a quick falling tone."""
    x = tone(0.12, lambda t: 200.0 + 900.0 * math.exp(-t * 60.0), ((1, 1.0), (2, 0.2)))
    x = envelope(x, 0.0008, 0.025)
    click = envelope(highpass(noise(0.004, rng), 3000.0), 0.0002, 0.001)
    mix_into(x, click, 0.0, 0.8)
    return fade_edges(normalise(x))


def bell(rng):
    """A struck bell: inharmonic partials, the high ones dying first."""
    f = 523.25
    partials = [(0.5, 0.35, 2.2), (1.0, 1.0, 1.6), (1.19, 0.5, 1.2), (1.5, 0.45, 1.0),
                (2.0, 0.4, 0.8), (2.51, 0.3, 0.5), (2.66, 0.25, 0.4), (3.01, 0.2, 0.3), (4.1, 0.12, 0.2)]
    out = silence(2.0)
    for ratio, gain, decay in partials:
        mix_into(out, envelope(tone(2.0, f * ratio, phase=rng.uniform(0, TAU)), 0.001, decay), 0.0, gain)
    strike = envelope(highpass(noise(0.01, rng), 2000.0), 0.0002, 0.002)
    mix_into(out, strike, 0.0, 0.4)
    return fade_edges(normalise(out), 0.02)


def engine(rng):
    """A small petrol engine idling: firing pulses through an exhaust; loops."""
    n = 1.05
    rpm_hz = 42.0  # firings a second; a whole number of them per loop
    pulses = []
    for i in range(int(n * RATE)):
        t = i / RATE
        ph = (t * rpm_hz) % 1.0
        pulses.append(math.exp(-ph * 14.0) * (1.0 if int(t * rpm_hz) % 2 else 0.8))
    body = highpass(lowpass(lowpass([p + 0.15 * rng.uniform(-1, 1) for p in pulses], 700.0), 700.0), 60.0)
    growl = bandpass(pulses, 320.0, 1.5)
    rattle = bandpass([p * rng.uniform(-1, 1) for p in pulses], 1800.0, 2.0)
    out = [2.0 * b + 1.5 * g + 0.5 * r for b, g, r in zip(body, growl, rattle)]
    return normalise(make_loop(soft_clip(normalise(out), 1.5), 1.0), 0.8)


def whoosh(rng):
    """Air rushing past: filtered noise rising and falling."""
    n = 0.5
    x = bandpass(noise(n, rng), lambda t: 400.0 + 2200.0 * math.sin(math.pi * t / n) ** 2, 1.2)
    x = [v * math.sin(math.pi * i / (n * RATE)) ** 2 for i, v in enumerate(x)]
    return fade_edges(normalise(x, 0.8))


def thud(rng):
    """A heavy soft body hitting the ground."""
    body = envelope(tone(0.3, lambda t: 45.0 + 50.0 * math.exp(-t * 20.0), ((1, 1.0), (2, 0.3))), 0.002, 0.07)
    slap = envelope(lowpass(noise(0.05, rng), 900.0), 0.001, 0.012)
    mix_into(body, slap, 0.0, 1.5)
    return fade_edges(normalise(soft_clip(body, 1.5)))


def squeak(rng):
    """A rubber toy squeezed: a bright nasal tone that bends up with a fast wobble."""
    n = 0.28
    x = tone(n, lambda t: 1300.0 + 900.0 * (t / n) + 60.0 * math.sin(TAU * 32.0 * t),
             ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2)))
    return fade_edges(normalise(adsr(x, 0.02, 0.05, 0.8, 0.06)), 0.01)


def zap(rng):
    """An electric zap: a buzzing tone diving down, with sparks."""
    n = 0.35
    x = tone(n, lambda t: 60.0 + 2400.0 * math.exp(-t * 14.0), saw_partials(12))
    sparks = highpass(noise(n, rng), 3000.0)
    out = [0.7 * a + 0.3 * b * (1.0 if rng.random() < 0.4 else 0.0) for a, b in zip(x, sparks)]
    return fade_edges(normalise(envelope(out, 0.002, 0.12)))


def ding(rng):
    """A bright, clean chime for a win or a coin."""
    out = silence(0.9)
    for ratio, gain, decay in ((1.0, 1.0, 0.35), (2.0, 0.35, 0.2), (3.0, 0.15, 0.1)):
        mix_into(out, envelope(tone(0.9, 1318.5 * ratio), 0.001, decay), 0.0, gain)
    return fade_edges(normalise(out), 0.02)


def cheer(rng):
    """A small crowd: many voiced 'yay's at random pitches over a breathy roar."""
    n = 1.6
    out = silence(n)
    roar = bandpass(noise(n, rng), 1100.0, 0.7)
    mix_into(out, adsr(roar, 0.15, 0.3, 0.7, 0.5), 0.0, 0.6)
    for _ in range(14):
        t0 = rng.uniform(0.0, 0.35)
        length = rng.uniform(0.7, 1.1)
        f0 = rng.uniform(180.0, 420.0)
        voice = tone(length, lambda t, f0=f0: f0 * (1.0 + 0.25 * min(t / 0.15, 1.0)) * (1.0 + 0.02 * math.sin(TAU * 6.0 * t)),
                     saw_partials(20))
        # Two formants sliding from "eh" towards "ay".
        shaped = [a + 0.7 * b for a, b in zip(bandpass(voice, lambda t: 600.0 - 150.0 * t, 5.0),
                                               bandpass(voice, lambda t: 1800.0 + 500.0 * t, 6.0))]
        mix_into(out, adsr(shaped, 0.06, 0.2, 0.7, 0.3), t0, rng.uniform(0.3, 0.6))
    return fade_edges(normalise(out), 0.05)


# --- music loops ------------------------------------------------------------------------------

def kick(rng):
    return envelope(tone(0.25, lambda t: 45.0 + 120.0 * math.exp(-t * 30.0)), 0.001, 0.08)


def snare(rng):
    body = envelope(tone(0.15, 190.0), 0.001, 0.04)
    rattle = envelope(highpass(noise(0.2, rng), 1500.0), 0.001, 0.06)
    return [0.5 * a + 0.8 * b for a, b in zip(body, rattle + [0.0] * (len(body) - len(rattle)))]


def hat(rng):
    return envelope(highpass(noise(0.05, rng), 6000.0), 0.0005, 0.012)


def pluck(freq, seconds, partials, decay):
    return envelope(tone(seconds, freq, partials), 0.004, decay)


def music_loop(rng, bpm, bass, chords, lead, swing=0.0, bright=False):
    """One bar in 4/4 of sixteenth-note steps: drums, a bass line, chord stabs and a lead."""
    beat = 60.0 / bpm
    step = beat / 4.0
    out = silence(4 * beat)
    k, s, h = kick(rng), snare(rng), hat(rng)
    for i in range(16):
        t = i * step + (swing * step if i % 2 else 0.0)
        if i % 4 == 0:
            mix_into(out, k, t, 0.6, wrap=True)
        if i in (4, 12):
            mix_into(out, s, t, 0.45, wrap=True)
        mix_into(out, h, t, 0.25 if i % 2 else 0.12, wrap=True)
        if bass[i]:
            mix_into(out, pluck(note_hz(bass[i]), step * 1.8, saw_partials(8), step * 0.8), t, 0.35, wrap=True)
        if lead[i]:
            parts = square_partials(7) if bright else ((1, 1.0), (2, 0.25), (3, 0.1))
            mix_into(out, pluck(note_hz(lead[i]), step * 2.5, parts, step * 1.2), t, 0.22, wrap=True)
    for beat_index, chord in enumerate(chords):
        t = beat_index * beat + 2 * step
        for name in chord:
            mix_into(out, pluck(note_hz(name), step * 1.5, ((1, 1.0), (2, 0.4), (3, 0.2)), step * 0.5), t, 0.12, wrap=True)
    return normalise(soft_clip(out, 1.2), 0.75)


def gameplay_music(rng):
    bass = ["C2", None, "C3", None, "G2", None, "A2", None, "F2", None, "F3", None, "G2", None, "B2", None]
    chords = [("E4", "G4", "C5"), ("E4", "A4", "C5"), ("F4", "A4", "C5"), ("D4", "G4", "B4")]
    lead = ["E5", None, "G5", None, None, "E5", "D5", None, "C5", None, "D5", None, "E5", None, None, None]
    return music_loop(rng, 110.0, bass, chords, lead, swing=0.15)


def bonus_music(rng):
    bass = ["A2", "A2", None, "A3", "F2", "F2", None, "F3", "C3", "C3", None, "C4", "G2", "G2", None, "G3"]
    chords = [("C5", "E5", "A5"), ("C5", "F5", "A5"), ("C5", "E5", "G5"), ("B4", "D5", "G5")]
    lead = ["A5", "C6", "E6", "C6", "A5", "C6", "F6", "C6", "G5", "C6", "E6", "C6", "G5", "B5", "D6", "B5"]
    return music_loop(rng, 132.0, bass, chords, lead, bright=True)


CLIPS = {
    "break": win_break,
    "pick": pick_blip,
    "click": ui_click,
    "music_gameplay": gameplay_music,
    "music_bonus": bonus_music,
    "shot": gun_shot,
    "explosion": explosion,
    "splash": splash,
    "buzz": electric_buzz,
    "fire": fire_crackle,
    "saw": circular_saw,
    "pop": pop,
    "bell": bell,
    "engine": engine,
    "whoosh": whoosh,
    "thud": thud,
    "squeak": squeak,
    "zap": zap,
    "ding": ding,
    "cheer": cheer,
}


# --- the lab, the laundry and the dentist's ----------------------------------------------------

def goo_bubbles(rng):
    """A thick brew bubbling: low gloopy bubbles rising in pitch over a soft simmer; loops."""
    n = 2.05
    out = [0.4 * v for v in lowpass(lowpass(noise(n, rng), 300.0), 300.0)]
    for _ in range(26):
        t = rng.uniform(0.0, n)
        f0 = rng.uniform(90.0, 260.0)
        length = rng.uniform(0.06, 0.14)
        bubble = envelope(tone(length, lambda s, f0=f0: f0 * (1.0 + 6.0 * s), ((1, 1.0), (2, 0.25))), 0.004, length / 3)
        mix_into(out, bubble, t, rng.uniform(0.3, 0.8), wrap=True)
    return normalise(make_loop(out, 2.0), 0.8)


def gloop(rng):
    """A big wet burst: a low plop swelling into a splatter."""
    n = 0.8
    plop = envelope(tone(n, lambda t: 70.0 + 260.0 * math.exp(-t * 9.0), ((1, 1.0), (2, 0.4), (3, 0.15))), 0.004, 0.12)
    splat = envelope(bandpass(noise(n, rng), lambda t: 500.0 + 1500.0 * math.exp(-t * 6.0), 0.8), 0.01, 0.18)
    out = silence(n)
    mix_into(out, plop, 0.0, 1.4)
    mix_into(out, splat, 0.02, 1.0)
    return fade_edges(normalise(soft_clip(out, 1.3)), 0.01)


def washer_spin(rng):
    """A washing machine on its spin: a motor whine, the drum's whirl and a thumping load; loops."""
    n = 1.05
    motor = tone(n, 160.0, saw_partials(18))
    whirl = bandpass(noise(n, rng), 700.0, 1.2)
    thump = [math.exp(-((i / RATE * 4.0) % 1.0) * 9.0) for i in range(int(n * RATE))]
    thump = lowpass([t * rng.uniform(-1, 1) for t in thump], 180.0)
    out = [0.35 * m + 0.5 * w * (0.8 + 0.2 * math.sin(TAU * 8.0 * i / RATE)) + 2.5 * t
           for i, (m, w, t) in enumerate(zip(motor, whirl, thump))]
    return normalise(make_loop(soft_clip(normalise(out), 1.4), 1.0), 0.8)


def dental_drill(rng):
    """The dentist's drill: a thin high whine that wavers, with a gritty hiss; loops."""
    n = 1.05
    whine = tone(n, lambda t: 3100.0 + 80.0 * math.sin(TAU * 5.0 * t), ((1, 1.0), (2, 0.25), (3, 0.1)))
    motor = tone(n, 390.0, saw_partials(8))
    hiss = highpass(noise(n, rng), 5000.0)
    out = [0.6 * w + 0.2 * m + 0.15 * h for w, m, h in zip(whine, motor, hiss)]
    return normalise(make_loop(out, 1.0), 0.7)


CLIPS.update({"goo": goo_bubbles, "gloop": gloop, "washer": washer_spin, "drill_whine": dental_drill})


# --- fire bomb, dynamite, camp fire, socket and pylon ------------------------------------------

def fire_bomb(rng):
    """A bottle bomb: glass bursting, the whoomph of the fuel catching, then the blast's rumble."""
    n = 2.0
    out = silence(n)
    for _ in range(30):
        t = rng.uniform(0.0, 0.12)
        f = rng.uniform(2500.0, 7000.0)
        shard = envelope(tone(rng.uniform(0.03, 0.09), f, ((1, 1.0), (2.76, 0.4))), 0.0005, rng.uniform(0.01, 0.03))
        mix_into(out, shard, t, rng.uniform(0.15, 0.4))
    crash = envelope(highpass(noise(0.15, rng), 3000.0), 0.0005, 0.03)
    mix_into(out, crash, 0.0, 1.2)
    whoomph = lowpass(noise(0.9, rng), lambda t: 150.0 + 1800.0 * min(t / 0.15, 1.0) * math.exp(-t * 3.0))
    whoomph = envelope(whoomph, 0.12, 0.25)
    mix_into(out, whoomph, 0.05, 5.0)
    mix_into(out, explosion(rng), 0.3, 0.8)
    return fade_edges(normalise(soft_clip(out, 1.5)), 0.02)


def fuse_hiss(rng):
    """A burning fuse: a fizzing hiss that flutters, spitting little sparks, for as long as the
    fuse burns (1.3 s)."""
    n = 1.3
    hiss = bandpass(noise(n, rng), 5200.0, 0.7)
    hiss = [v * (0.65 + 0.35 * math.sin(TAU * 23.0 * i / RATE) * math.sin(TAU * 3.0 * i / RATE)) for i, v in enumerate(hiss)]
    out = [0.8 * v for v in hiss]
    for _ in range(60):
        t = rng.uniform(0.0, n)
        spit = envelope(highpass(noise(0.008, rng), 4000.0), 0.0002, rng.uniform(0.001, 0.004))
        mix_into(out, spit, t, rng.uniform(0.8, 2.0))
    return fade_edges(normalise(out, 0.7), 0.05)


def camp_fire(rng):
    """A camp fire in the open: a low breathing roar, snapping twigs and the odd hiss of sap; loops."""
    n = 2.1
    roar = lowpass(lowpass(noise(n, rng), 350.0), 350.0)
    roar = [v * (0.7 + 0.3 * math.sin(TAU * 0.5 * i / RATE)) for i, v in enumerate(roar)]
    out = [4.0 * v for v in roar]
    for _ in range(28):
        t = rng.uniform(0.0, n)
        snap = envelope(bandpass(noise(0.02, rng), rng.uniform(1200.0, 3500.0), 2.5), 0.0003, rng.uniform(0.002, 0.006))
        mix_into(out, snap, t, rng.uniform(0.8, 2.2), wrap=True)
    for _ in range(2):
        t = rng.uniform(0.0, n)
        sap = envelope(highpass(noise(0.25, rng), 3500.0), 0.05, 0.08)
        mix_into(out, sap, t, 0.25, wrap=True)
    return normalise(make_loop(out, 2.0), 0.75)


def short_circuit(rng):
    """A short circuit: a loud crackling arc that buzzes hard and snaps off, with sparks spitting after."""
    n = 1.1
    buzz = tone(0.6, lambda t: 120.0 + 30.0 * math.sin(TAU * 9.0 * t), saw_partials(40))
    buzz = envelope(soft_clip(buzz, 4.0), 0.004, 0.25)
    out = silence(n)
    mix_into(out, highpass(buzz, 200.0), 0.0, 0.8)
    i = 0
    crackle = silence(0.7)
    while i < len(crackle):
        length = int(rng.uniform(0.002, 0.02) * RATE)
        if rng.random() < 0.6:
            for k in range(min(length, len(crackle) - i)):
                crackle[i + k] = rng.uniform(-1.0, 1.0)
        i += length
    mix_into(out, envelope(highpass(crackle, 1800.0), 0.001, 0.3), 0.0, 0.9)
    snap = envelope(highpass(noise(0.03, rng), 1000.0), 0.0003, 0.008)
    mix_into(out, snap, 0.0, 2.0)
    for _ in range(12):
        t = rng.uniform(0.45, 1.0)
        spark = envelope(highpass(noise(0.006, rng), 5000.0), 0.0002, 0.002)
        mix_into(out, spark, t, rng.uniform(0.3, 0.8))
    return fade_edges(normalise(out), 0.01)


def high_voltage(rng):
    """Power lines overhead: a deep mains hum with its harmonics beating, and a faint corona fizz; loops."""
    n = 2.05
    hum = tone(n, 50.0, ((2, 1.0), (4, 0.5), (6, 0.35), (8, 0.2)))
    hum = [v * (0.85 + 0.15 * math.sin(TAU * 0.5 * i / RATE)) for i, v in enumerate(hum)]
    fizz = bandpass(noise(n, rng), 6500.0, 0.8)
    fizz = [v * (0.5 + 0.5 * math.sin(TAU * 100.0 * i / RATE) ** 2) for i, v in enumerate(fizz)]
    out = [0.7 * h + 0.5 * f for h, f in zip(hum, fizz)]
    return normalise(make_loop(out, 2.0), 0.7)


CLIPS.update({
    "fire_bomb": fire_bomb,
    "fuse": fuse_hiss,
    "camp_fire": camp_fire,
    "short_circuit": short_circuit,
    "high_voltage": high_voltage,
})


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "audio")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in CLIPS.items():
        # One generator per clip, so editing one clip leaves the others' files unchanged.
        samples = make(random.Random(name))
        write_wav(os.path.join(out_dir, name + ".wav"), samples)
        print(f"{name}.wav  {len(samples) / RATE:.2f} s")


# --- launchers: the pitching machine, the ball gun, cannons and the sea they fire over ----------

def pneumatic_thump(rng):
    """A burst of air through a tube with a rubbery slap: what throws a ball."""
    puff = envelope(bandpass(noise(0.25, rng), lambda t: 300.0 + 1500.0 * math.exp(-t * 18.0), 1.0), 0.002, 0.05)
    slap = envelope(tone(0.15, lambda t: 90.0 + 160.0 * math.exp(-t * 40.0), ((1, 1.0), (2, 0.4))), 0.001, 0.035)
    out = silence(0.3)
    mix_into(out, puff, 0.0, 1.6)
    mix_into(out, slap, 0.0, 1.0)
    return normalise(soft_clip(out, 1.8))


def pitching_machine(rng):
    """Two wheels whirring on their motor, and the thwack of a pitch once a cycle; loops on the
    machine's 2.25 s, its pitch where the machine's first one falls."""
    n = 2.25
    whirr = tone(n + 0.05, lambda t: 95.0 * (1.0 + 0.01 * math.sin(TAU * 4.0 * t)), saw_partials(12))
    whirr = lowpass(whirr, 900.0)
    whine = tone(n + 0.05, 1420.0, ((1, 1.0), (2, 0.25)))
    out = [0.35 * a + 0.06 * b for a, b in zip(whirr, whine)]
    mix_into(out, pneumatic_thump(rng), 0.9, 1.2)
    return normalise(make_loop(out, n), 0.8)


def ball_burst(rng):
    """The ball gun's burst: the drum spinning up and four thumps, as its balls leave."""
    n = 1.8
    spin = tone(n, lambda t: 60.0 + 140.0 * min(1.0, t * 3.0), saw_partials(10))
    spin = adsr(lowpass(spin, 1100.0), 0.2, 0.3, 0.7, 0.5)
    out = [0.25 * v for v in spin]
    for t in (0.0, 0.2, 0.7, 1.2):
        mix_into(out, pneumatic_thump(rng), t, 1.0)
    return fade_edges(normalise(out), 0.01)


def cannon_boom(rng):
    """A cannon: a hard crack, a deep boom that rolls on, and its echo off the water."""
    n = 2.0
    crack = envelope(highpass(noise(0.1, rng), 900.0), 0.0005, 0.02)
    boom = envelope(tone(1.2, lambda t: 32.0 + 90.0 * math.exp(-t * 12.0), ((1, 1.0), (2, 0.4), (3, 0.15))), 0.002, 0.3)
    roll = envelope(lowpass(noise(n, rng), lambda t: 150.0 + 1800.0 * math.exp(-t * 5.0)), 0.005, 0.5)
    out = silence(n)
    mix_into(out, crack, 0.0, 2.0)
    mix_into(out, boom, 0.0, 1.4)
    mix_into(out, roll, 0.0, 2.2)
    echo = lowpass(out[:int(1.2 * RATE)], 600.0)
    mix_into(out, echo, 0.35, 0.35)
    return fade_edges(normalise(soft_clip(out, 1.6)), 0.03)


def sea_waves(rng):
    """Waves washing in and out, with a gull calling now and then; loops."""
    n = 6.0
    wash = lowpass(noise(n + 0.2, rng), lambda t: 500.0 + 700.0 * math.sin(math.pi * (t % 3.0) / 3.0) ** 2)
    wash = [v * (0.35 + 0.65 * math.sin(math.pi * ((i / RATE) % 3.0) / 3.0) ** 2) for i, v in enumerate(wash)]
    out = [1.4 * v for v in wash]
    for start in (1.1, 1.45, 4.2):
        call = tone(0.28, lambda t: 1500.0 + 900.0 * math.sin(math.pi * t / 0.28) - 1200.0 * t, ((1, 1.0), (2, 0.5), (3, 0.2)))
        mix_into(out, envelope(call, 0.03, 0.09), start, 0.09)
    return normalise(make_loop(out, n, 0.2), 0.7)


CLIPS.update({
    "pitch": pitching_machine,
    "ball_burst": ball_burst,
    "cannon": cannon_boom,
    "sea": sea_waves,
})


# --- the drill, the electric chair, the syringe and the security gate ---------------------------

def power_drill(rng):
    """A cordless drill running free: a high motor whine over the gearbox's buzz and a rattle; loops."""
    n = 1.05
    wobble = lambda t: 1.0 + 0.015 * math.sin(TAU * 4.0 * t)
    motor = tone(n, lambda t: 220.0 * wobble(t), saw_partials(20))
    whine = tone(n, lambda t: 1760.0 * wobble(t), ((1, 1.0), (2, 0.35), (3, 0.1)))
    gears = bandpass(noise(n, rng), 1200.0, 1.5)
    gears = [g * (0.6 + 0.4 * math.sin(TAU * 40.0 * i / RATE)) for i, g in enumerate(gears)]
    out = [0.45 * m + 0.35 * w + 0.6 * g for m, w, g in zip(motor, whine, gears)]
    return normalise(make_loop(soft_clip(normalise(out), 1.4), 1.0), 0.75)


def lever_clunk(rng):
    """A big knife switch thrown home: a metal scrape, a heavy clunk and a fat spark."""
    scrape = envelope(bandpass(noise(0.12, rng), 2600.0, 2.0), 0.01, 0.05)
    out = silence(0.6)
    mix_into(out, scrape, 0.0, 0.5)
    clunk = envelope(tone(0.3, lambda t: 90.0 + 120.0 * math.exp(-t * 30.0), ((1, 1.0), (2, 0.5), (3, 0.25))),
                     0.001, 0.06)
    mix_into(out, clunk, 0.1, 1.2)
    knock = envelope(bandpass(noise(0.08, rng), 700.0, 3.0), 0.0005, 0.015)
    mix_into(out, knock, 0.1, 1.5)
    spark = envelope(highpass(noise(0.35, rng), 3500.0), 0.001, 0.09)
    mix_into(out, [v if rng.random() < 0.5 else 0.0 for v in spark], 0.11, 0.8)
    return fade_edges(normalise(soft_clip(out, 1.3)))


def needle_inject(rng):
    """A syringe pressed home: a squeak of the plunger, a wet hiss and a gulp."""
    n = 0.9
    squeak = envelope(tone(0.25, lambda t: 900.0 + 500.0 * t, ((1, 1.0), (2, 0.4), (3, 0.2))), 0.01, 0.08)
    hiss = bandpass(noise(n, rng), lambda t: 2500.0 - 1200.0 * t / n, 1.2)
    hiss = [v * math.sin(math.pi * min(1.0, i / (0.7 * RATE))) for i, v in enumerate(hiss)]
    out = silence(n)
    mix_into(out, squeak, 0.0, 0.7)
    mix_into(out, hiss, 0.0, 0.9)
    gulp = envelope(tone(0.12, lambda t: 400.0 - 2000.0 * t, ((1, 1.0), (2, 0.3))), 0.005, 0.04)
    mix_into(out, gulp, 0.68, 0.8)
    return fade_edges(normalise(out), 0.01)


def gate_alarm(rng):
    """A security gate's alarm: two harsh tones beeping in turn, twice, for as long as it takes the
    gate to stop its belt and break what set it off."""
    out = silence(1.6)
    for k in range(4):
        beep = adsr(tone(0.36, (1046.5, 784.0)[k % 2], square_partials(9)), 0.005, 0.03, 0.8, 0.02)
        mix_into(out, beep, k * 0.4, 1.0)
    return fade_edges(normalise(soft_clip(out, 1.2), 0.75))


def conveyor_belt(rng):
    """A conveyor running: a low motor hum, the belt's seams ticking over the rollers; loops."""
    n = 1.05
    hum = tone(n, 60.0, saw_partials(10))
    hum = lowpass(hum, 400.0)
    out = [0.5 * v for v in hum]
    for i in range(8):
        tick = envelope(bandpass(noise(0.03, rng), 1500.0, 2.0), 0.0005, 0.008)
        mix_into(out, tick, i * 0.125, 0.6, wrap=True)
    rumble = lowpass(noise(n, rng), 250.0)
    out = [a + 1.5 * b for a, b in zip(out, rumble)]
    return normalise(make_loop(out, 1.0), 0.6)


def electrocution(rng):
    """The current through a body for a second and a half: a mains buzz swelling under dense arcing
    crackle, cut off at the end."""
    n = 1.6
    hum = tone(n, lambda t: 100.0 + 15.0 * t, saw_partials(30))
    hum = highpass([math.tanh(4.0 * v) for v in hum], 200.0)
    arcs = [0.0] * int(n * RATE)
    i = 0
    while i < len(arcs):
        length = int(rng.uniform(0.003, 0.03) * RATE)
        if rng.random() < 0.35 + 0.3 * i / len(arcs):
            for k in range(min(length, len(arcs) - i)):
                arcs[i + k] = rng.uniform(-1.0, 1.0)
        i += length
    arcs = highpass(arcs, 2000.0)
    out = [(0.55 * h + 0.45 * a) * (0.6 + 0.4 * j / len(hum)) for j, (h, a) in enumerate(zip(hum, arcs))]
    return fade_edges(normalise(out, 0.85), 0.02)


def heart_monitor(rng):
    """A ward's heart monitor: a clean beep once a second over a faint hiss; loops."""
    out = [0.02 * v for v in lowpass(noise(1.0, rng), 3000.0)]
    beep = adsr(tone(0.12, 1000.0, ((1, 1.0), (2, 0.1))), 0.004, 0.02, 0.7, 0.04)
    mix_into(out, beep, 0.05, 1.0)
    return normalise(out, 0.6)


CLIPS.update({
    "monitor": heart_monitor,
    "shock": electrocution,
    "drill": power_drill,
    "clunk": lever_clunk,
    "inject": needle_inject,
    "alarm": gate_alarm,
    "conveyor": conveyor_belt,
})


# --- colour-changing hazards: air conditioner, bath, bonfire night, claw machine --------------

def ac_wind(rng):
    """An air conditioner switched to full: the compressor kicks in under a cold hiss that swells
    and dies away."""
    n = 3.0
    hum = tone(n, lambda t: 70.0 + 30.0 * min(t / 0.4, 1.0), ((1, 1.0), (2, 0.5), (3, 0.25)))
    hiss = bandpass(noise(n, rng), lambda t: 900.0 + 700.0 * min(t / 0.6, 1.0), 0.6)
    out = [0.25 * h + 0.9 * a for h, a in zip(hum, hiss)]
    return fade_edges(normalise(adsr(out, 0.35, 0.3, 0.8, 1.2)), 0.02)


def clock_tick(rng):
    """A wall clock: tick, tock, once a second each; loops."""
    out = silence(2.0)
    for at, f in ((0.0, 3200.0), (1.0, 2500.0)):
        click = envelope(bandpass(noise(0.03, rng), f, 4.0), 0.0003, 0.006)
        mix_into(out, click, at, 1.0)
        mix_into(out, envelope(tone(0.05, f * 0.5), 0.0005, 0.01), at, 0.3)
    return normalise(out, 0.6)


def beep(rng):
    """A remote's double beep: two short square tones."""
    out = silence(0.3)
    for at, f in ((0.0, 2093.0), (0.13, 2637.0)):
        mix_into(out, adsr(tone(0.09, f, square_partials(6)), 0.003, 0.01, 0.8, 0.02), at, 0.8)
    return fade_edges(normalise(out, 0.7), 0.005)


def bath_sizzle(rng):
    """Live water: a fizzing, bubbling crackle over a buzzing hum; loops."""
    n = 1.05
    hum = highpass([math.tanh(4.0 * v) for v in tone(n, 50.0, saw_partials(40))], 300.0)
    fizz = highpass(noise(n, rng), 4000.0)
    fizz = [v * (0.5 + 0.5 * abs(math.sin(TAU * 7.0 * i / RATE))) for i, v in enumerate(fizz)]
    out = [0.45 * h + 0.35 * f for h, f in zip(hum, fizz)]
    for _ in range(40):
        t = rng.uniform(0.0, n)
        f0 = rng.uniform(300.0, 900.0)
        bubble = envelope(tone(0.05, lambda s, f0=f0: f0 * (1.0 + 10.0 * s)), 0.001, 0.015)
        mix_into(out, bubble, t, rng.uniform(0.2, 0.5), wrap=True)
    for _ in range(25):
        t = rng.uniform(0.0, n)
        arc = envelope(highpass(noise(0.02, rng), 2000.0), 0.0005, 0.006)
        mix_into(out, arc, t, rng.uniform(0.6, 1.2), wrap=True)
    return normalise(make_loop(soft_clip(out, 1.2), 1.0), 0.8)


def pyre_roar(rng):
    """A bonfire catching at once: a deep whump, then a big roaring blaze full of crackles that
    dies down."""
    n = 3.5
    roar = highpass(lowpass(lowpass(noise(n, rng), 420.0), 420.0), 50.0)
    roar = [v * (0.75 + 0.25 * math.sin(TAU * 0.95 * i / RATE)) for i, v in enumerate(roar)]
    out = [4.0 * v for v in roar]
    for _ in range(160):
        t = rng.uniform(0.05, n)
        click = envelope(highpass(noise(0.008, rng), 1800.0), 0.0002, rng.uniform(0.001, 0.004))
        mix_into(out, click, t, rng.uniform(0.5, 1.5))
    whump = envelope(lowpass(noise(0.5, rng), lambda t: 200.0 + 1500.0 * math.exp(-t * 8.0)), 0.01, 0.18)
    mix_into(out, whump, 0.0, 3.0)
    return fade_edges(normalise(adsr(out, 0.01, 0.4, 0.85, 1.5)), 0.02)


def firework_fizz(rng):
    """A spinning firework: a hissing spray of sparks that wavers as it turns; loops."""
    n = 1.05
    spray = bandpass(noise(n, rng), lambda t: 5000.0 + 1500.0 * math.sin(TAU * 4.0 * t / n * 4), 0.8)
    out = [v * (0.7 + 0.3 * math.sin(TAU * 16.0 * i / RATE / n)) for i, v in enumerate(spray)]
    for _ in range(60):
        t = rng.uniform(0.0, n)
        crack = envelope(highpass(noise(0.004, rng), 3000.0), 0.0002, 0.001)
        mix_into(out, crack, t, rng.uniform(0.3, 0.8), wrap=True)
    return normalise(make_loop(out, 1.0), 0.7)


def claw_motor(rng):
    """The claw's gantry: a motor's whirr going down, a clunk as it grips, the whirr lifting."""
    out = silence(2.4)
    for at, length, f0, f1 in ((0.0, 0.45, 220.0, 180.0), (0.7, 1.5, 150.0, 260.0)):
        whirr = tone(length, lambda t, f0=f0, f1=f1, length=length: f0 + (f1 - f0) * t / length, saw_partials(18))
        whirr = [a + 0.4 * b for a, b in zip(bandpass(whirr, 900.0, 1.5), lowpass(whirr, 400.0))]
        mix_into(out, adsr(whirr, 0.04, 0.05, 0.85, 0.08), at, 0.6)
    clunk = envelope(tone(0.15, lambda t: 90.0 + 200.0 * math.exp(-t * 40.0), ((1, 1.0), (2.7, 0.4))), 0.001, 0.05)
    mix_into(clunk, envelope(bandpass(noise(0.05, rng), 1800.0, 2.0), 0.0005, 0.01), 0.0, 1.2)
    mix_into(out, clunk, 0.5, 1.2)
    return fade_edges(normalise(out), 0.01)


def arcade_tune(rng):
    """A claw machine's attract tune: a cheerful square-wave ditty; loops."""
    bpm = 150.0
    beat = 60.0 / bpm
    melody = ["C5", "E5", "G5", "E5", "A5", "G5", "E5", "D5", "F5", "A5", "C6", "A5", "G5", "E5", "D5", "E5"]
    bass = ["C3", "C3", "A2", "A2", "F2", "F2", "G2", "G2"]
    n = beat * 0.5 * len(melody)
    out = silence(n)
    for i, name in enumerate(melody):
        note = adsr(tone(beat * 0.45, note_hz(name), square_partials(5)), 0.005, 0.04, 0.5, 0.05)
        mix_into(out, note, i * beat * 0.5, 0.35, wrap=True)
    for i, name in enumerate(bass):
        note = adsr(tone(beat * 0.9, note_hz(name), ((1, 1.0), (3, 0.3))), 0.005, 0.08, 0.6, 0.1)
        mix_into(out, note, i * beat, 0.4, wrap=True)
    return normalise(out, 0.6)


CLIPS.update({
    "ac_wind": ac_wind,
    "clock_tick": clock_tick,
    "beep": beep,
    "bath_sizzle": bath_sizzle,
    "pyre_roar": pyre_roar,
    "firework_fizz": firework_fizz,
    "claw_motor": claw_motor,
    "arcade_tune": arcade_tune,
})


# --- staged machines: toaster, blender, floor button, knife board, traffic ------------------

def toaster_cook(rng):
    """A toaster taken down: the lever's spring clack, the elements' rising hum and a sizzle, then the
    sharp crack of the cook."""
    n = 1.4
    out = silence(n)
    clack = envelope(bandpass(noise(0.05, rng), 2200.0, 4.0), 0.0005, 0.01)
    spring = envelope(tone(0.3, lambda t: 620.0 + 40.0 * math.sin(TAU * 28.0 * t), ((1, 1.0), (2.7, 0.4))), 0.001, 0.08)
    mix_into(out, clack, 0.0, 1.2)
    mix_into(out, spring, 0.0, 0.35)
    hum = tone(n - 0.1, 120.0, saw_partials(16))
    hum = [v * min(1.0, i / (0.4 * RATE)) for i, v in enumerate(lowpass(hum, 900.0))]
    mix_into(out, hum, 0.1, 0.35)
    sizzle = highpass(noise(n - 0.2, rng), 4000.0)
    sizzle = [v * (0.4 + 0.6 * rng.random()) * min(1.0, i / (0.5 * RATE)) for i, v in enumerate(sizzle)]
    mix_into(out, sizzle, 0.2, 0.3)
    crack = envelope(lowpass(noise(0.25, rng), 2500.0), 0.001, 0.06)
    boom = envelope(tone(0.3, lambda t: 70.0 + 90.0 * math.exp(-t * 25.0)), 0.001, 0.1)
    mix_into(out, crack, 0.68, 1.6)
    mix_into(out, boom, 0.68, 1.4)
    return fade_edges(normalise(soft_clip(out, 1.3)), 0.02)


def blender_motor(rng):
    """A kitchen blender at full speed: a high motor whine with a chopping wobble and grit; loops."""
    n = 1.05
    wobble = lambda t: 1.0 + 0.03 * math.sin(TAU * 8.0 * t)
    motor = tone(n, lambda t: 240.0 * wobble(t), saw_partials(20))
    whine = tone(n, lambda t: 1900.0 * wobble(t), ((1, 1.0), (2, 0.25)))
    chop = [0.6 + 0.4 * math.sin(TAU * 24.0 * i / RATE) ** 2 for i in range(int(n * RATE))]
    grit = bandpass(noise(n, rng), 2600.0, 1.2)
    out = [(0.5 * m + 0.3 * w + 0.35 * g) * c for m, w, g, c in zip(motor, whine, grit, chop)]
    return normalise(make_loop(soft_clip(out, 1.4), 1.0), 0.8)


def button_clunk(rng):
    """A heavy floor button pressed home, then spikes shooting out with a steely ring."""
    n = 0.9
    out = silence(n)
    clunk = envelope(tone(0.25, lambda t: 90.0 + 60.0 * math.exp(-t * 30.0), ((1, 1.0), (2, 0.4))), 0.001, 0.05)
    click = envelope(bandpass(noise(0.03, rng), 1500.0, 3.0), 0.0005, 0.008)
    mix_into(out, clunk, 0.0, 1.0)
    mix_into(out, click, 0.0, 0.8)
    shing = bandpass(noise(0.25, rng), lambda t: 3000.0 + 4000.0 * t, 3.0)
    mix_into(out, envelope(shing, 0.01, 0.06), 0.3, 0.9)
    for ratio, gain in ((1.0, 0.5), (2.76, 0.3), (5.4, 0.2)):
        mix_into(out, envelope(tone(0.5, 1400.0 * ratio, phase=rng.uniform(0, TAU)), 0.001, 0.15), 0.33, gain)
    return fade_edges(normalise(out), 0.02)


def knife_throw(rng):
    """A knife spun through the air and biting deep into wood: a whirring whoosh and a thunk."""
    n = 0.8
    out = silence(n)
    whirr = bandpass(noise(0.45, rng), lambda t: 900.0 + 1800.0 * t, 1.5)
    whirr = [v * (0.5 + 0.5 * math.sin(TAU * 18.0 * i / RATE) ** 2) * math.sin(math.pi * i / (0.45 * RATE))
             for i, v in enumerate(whirr)]
    mix_into(out, whirr, 0.0, 0.9)
    thunk = envelope(tone(0.2, lambda t: 180.0 + 120.0 * math.exp(-t * 40.0), ((1, 1.0), (3, 0.3))), 0.0008, 0.04)
    knock = envelope(bandpass(noise(0.05, rng), 900.0, 2.5), 0.0005, 0.012)
    mix_into(out, thunk, 0.45, 1.2)
    mix_into(out, knock, 0.45, 1.0)
    twang = envelope(tone(0.3, 520.0, ((1, 1.0), (2, 0.3))), 0.001, 0.07)
    twang = [v * (0.6 + 0.4 * math.sin(TAU * 30.0 * i / RATE)) for i, v in enumerate(twang)]
    mix_into(out, twang, 0.46, 0.35)
    return fade_edges(normalise(out), 0.02)


def car_horn(rng):
    """A little car's two-tone horn, honked twice."""
    n = 0.75
    out = silence(n)
    for start, length in ((0.0, 0.18), (0.26, 0.42)):
        note = [a + b for a, b in zip(tone(length, 415.0, saw_partials(10)), tone(length, 523.0, saw_partials(10)))]
        note = lowpass(note, 2200.0)
        mix_into(out, adsr(note, 0.01, 0.03, 0.85, 0.04), start, 1.0)
    return fade_edges(normalise(soft_clip(out, 1.6), 0.8), 0.02)


CLIPS.update({
    "toaster": toaster_cook,
    "blender": blender_motor,
    "floor_button": button_clunk,
    "knife": knife_throw,
    "horn": car_horn,
})


# --- explosives: fuses, blasts, the nuke, the mine, the fan and the plunger ---------------------

def bomb_fuse(rng):
    """A lit fuse: a bright sizzle that flutters, spitting little crackles; loops."""
    n = 1.25
    hiss = highpass(bandpass(noise(n, rng), 5200.0, 0.8), 1500.0)
    hiss = [v * (0.75 + 0.25 * math.sin(TAU * 13.0 * i / RATE) * math.sin(TAU * 3.0 * i / RATE)) for i, v in enumerate(hiss)]
    out = silence(n)
    mix_into(out, hiss, 0.0, 1.0)
    for _ in range(26):
        t = rng.uniform(0.0, n - 0.05)
        mix_into(out, envelope(bandpass(noise(0.01, rng), rng.uniform(2500.0, 6000.0), 3.0), 0.0003, 0.002), t,
                 rng.uniform(0.6, 1.4), wrap=True)
    return normalise(make_loop(out + out[:int(0.05 * RATE)], n), 0.6)


def blast_of(rng, n, thump_hz, body_cut, decay, crack=0.0, debris=40):
    """A blast's pieces: a cracking onset, a falling thump under a rumble that darkens, and debris."""
    body = lowpass(noise(n, rng), lambda t: body_cut * 0.1 + body_cut * math.exp(-t * 2.5))
    body = envelope(lowpass(body, body_cut * 0.4), 0.003, decay, lambda t: 1.0 + 0.3 * math.sin(TAU * 5.0 * t))
    thump = envelope(tone(min(n, 1.0), lambda t: thump_hz * 0.5 + thump_hz * math.exp(-t * 6.0)), 0.002, decay * 0.45)
    out = silence(n)
    mix_into(out, body, 0.0, 3.0)
    mix_into(out, thump, 0.0, 1.2)
    if crack:
        mix_into(out, envelope(highpass(noise(0.08, rng), 1800.0), 0.0005, 0.015), 0.0, crack)
    for _ in range(debris):
        t = rng.uniform(0.08, n * 0.7)
        g = envelope(bandpass(noise(0.015, rng), rng.uniform(700.0, 3000.0), 2.0), 0.0005, 0.004)
        mix_into(out, g, t, 0.3 * math.exp(-t * 1.8))
    return fade_edges(normalise(soft_clip(out, 1.8)), 0.04)


def bomb_blast(rng):
    """A round bomb going off: a hard crack and a punchy boom."""
    return blast_of(rng, 1.6, 70.0, 2800.0, 0.38, crack=1.2)


def tnt_blast(rng):
    """Dynamite: a sharper, brighter bang with a lot of flying debris."""
    return blast_of(rng, 1.5, 85.0, 3600.0, 0.32, crack=1.6, debris=70)


def mine_blast(rng):
    """The small mine: a tight crack and a short, dry boom."""
    return blast_of(rng, 1.0, 95.0, 3200.0, 0.2, crack=1.8, debris=25)


def nuke_boom(rng):
    """The nuclear bomb: a deep, long boom that rolls on, and a wind of the shock behind it."""
    n = 3.2
    out = blast_of(rng, n, 45.0, 1600.0, 1.1, crack=0.8, debris=30)
    wind = bandpass(noise(n, rng), lambda t: 300.0 + 500.0 * math.exp(-((t - 0.9) ** 2) / 0.4), 0.7)
    wind = [v * math.exp(-((i / RATE - 1.0) ** 2) / 0.8) for i, v in enumerate(wind)]
    mix_into(out, wind, 0.0, 0.6)
    return fade_edges(normalise(out), 0.1)


def geiger(rng):
    """A counter's clicks, irregular and busy; loops."""
    n = 1.5
    out = silence(n)
    t = 0.0
    while t < n:
        click = envelope(highpass(noise(0.004, rng), 2000.0), 0.0002, 0.0008)
        mix_into(out, click, t, rng.uniform(0.6, 1.0), wrap=True)
        t += rng.expovariate(22.0)
    return normalise(out, 0.7)


def fan_whirr(rng):
    """A floor fan: an airy rush with the blades' beat in it; loops."""
    n = 1.0
    air = bandpass(noise(n + 0.05, rng), 700.0, 0.6)
    air = [v * (0.7 + 0.3 * math.sin(TAU * 24.0 * i / RATE)) for i, v in enumerate(air)]
    hum = tone(n + 0.05, 120.0, ((1, 1.0), (2, 0.4)))
    out = [a * 1.0 + 0.08 * h for a, h in zip(air, hum)]
    return normalise(make_loop(out, n), 0.6)


def plunger_clunk(rng):
    """The detonator's plunger rammed home: a ratcheting zip and a wooden clunk."""
    n = 0.45
    out = silence(n)
    for i in range(9):
        t = 0.012 * i
        mix_into(out, envelope(bandpass(noise(0.008, rng), 2400.0 + 150.0 * i, 4.0), 0.0003, 0.002), t, 0.6)
    knock = envelope(tone(0.3, lambda t: 160.0 + 90.0 * math.exp(-t * 40.0), ((1, 1.0), (2.6, 0.35))), 0.001, 0.05)
    mix_into(out, knock, 0.11, 1.2)
    mix_into(out, envelope(lowpass(noise(0.04, rng), 1200.0), 0.0005, 0.01), 0.11, 0.8)
    return fade_edges(normalise(out), 0.005)


CLIPS.update({
    "bomb_fuse": bomb_fuse,
    "bomb_blast": bomb_blast,
    "tnt_blast": tnt_blast,
    "mine_blast": mine_blast,
    "nuke_boom": nuke_boom,
    "geiger": geiger,
    "fan_whirr": fan_whirr,
    "plunger": plunger_clunk,
})


# --- the piranha tank ----------------------------------------------------------------------------

def aquarium(rng):
    """A big aquarium's pump: a soft hum under a stream of small bubbles rising; loops."""
    n = 2.0
    out = silence(n)
    hum = tone(n, 100.0, ((1, 1.0), (2, 0.4), (3, 0.15)))
    mix_into(out, [0.08 * v for v in hum])
    mix_into(out, bandpass(noise(n, rng), 500.0, 0.8), 0.0, 0.12)
    for _ in range(60):
        t = rng.uniform(0.0, n)
        f0 = rng.uniform(500.0, 1400.0)
        bubble = envelope(tone(0.03, lambda s, f0=f0: f0 * (1.0 + 15.0 * s)), 0.001, 0.008)
        mix_into(out, bubble, t, rng.uniform(0.08, 0.25), wrap=True)
    return normalise(make_loop(out, n - 0.05), 0.5)


def piranha_frenzy(rng):
    """Piranhas at their prey: a churning splash, snapping jaws in a quick crowd, then bubbles."""
    n = 1.6
    out = silence(n)
    churn = bandpass(noise(n, rng), lambda t: 900.0 + 600.0 * math.sin(TAU * 5.0 * t), 0.8)
    churn = [v * math.sin(math.pi * i / len(churn)) for i, v in enumerate(churn)]
    mix_into(out, churn, 0.0, 0.9)
    for _ in range(22):
        t = rng.uniform(0.05, 1.3)
        snap = envelope(bandpass(noise(0.05, rng), rng.uniform(1800.0, 3200.0), 4.0), 0.0005, 0.008)
        knock = envelope(tone(0.05, rng.uniform(180.0, 260.0)), 0.0005, 0.012)
        mix_into(out, snap, t, rng.uniform(0.8, 1.4))
        mix_into(out, knock, t, 0.5)
    return fade_edges(normalise(soft_clip(out, 1.2)), 0.02)


CLIPS.update({
    "aquarium": aquarium,
    "piranhas": piranha_frenzy,
})


def caramel_boil(rng):
    """A pot of thick caramel on the boil: slow, heavy bubbles gulping up through it; loops."""
    n = 2.4
    out = silence(n)
    mix_into(out, lowpass(noise(n, rng), 300.0), 0.0, 0.25)
    for _ in range(26):
        t = rng.uniform(0.0, n)
        f0 = rng.uniform(110.0, 260.0)
        gulp = envelope(tone(0.12, lambda s, f0=f0: f0 * (1.0 + 4.0 * s), ((1, 1.0), (2, 0.3))), 0.004, 0.035)
        mix_into(out, gulp, t, rng.uniform(0.3, 0.7), wrap=True)
    return normalise(make_loop(out, n - 0.05), 0.5)


def caramel_sizzle(rng):
    """Something dropped into boiling caramel: a thick splash, then a fierce sizzle dying away."""
    n = 1.5
    out = silence(n)
    mix_into(out, envelope(bandpass(noise(0.3, rng), 500.0, 1.0), 0.005, 0.08), 0.0, 1.2)
    hiss = highpass(noise(n, rng), 3000.0)
    hiss = [v * math.exp(-i / (0.5 * RATE)) * (0.6 + 0.4 * rng.random()) for i, v in enumerate(hiss)]
    mix_into(out, hiss, 0.03, 0.8)
    return fade_edges(normalise(out), 0.02)


CLIPS.update({
    "bubbling": caramel_boil,
    "sizzle": caramel_sizzle,
})


def darts_murmur(rng):
    """A darts night: a room's low murmur of voices, a glass clinking now and then; loops."""
    n = 3.0
    out = silence(n)
    for _ in range(10):
        f0 = rng.uniform(110.0, 220.0)
        t0 = rng.uniform(0.0, n)
        length = rng.uniform(0.6, 1.4)
        voice = tone(length, lambda t, f0=f0: f0 * (1.0 + 0.08 * math.sin(TAU * 3.0 * t)), saw_partials(10))
        voice = bandpass(voice, rng.uniform(500.0, 900.0), 2.0)
        mix_into(out, adsr(voice, 0.1, 0.2, 0.7, 0.3), t0, rng.uniform(0.1, 0.25), wrap=True)
    mix_into(out, bandpass(noise(n, rng), 400.0, 0.7), 0.0, 0.15)
    for t in (0.7, 2.2):
        mix_into(out, envelope(tone(0.3, 2600.0, ((1, 1.0), (2.7, 0.4))), 0.001, 0.06), t, 0.12, wrap=True)
    return normalise(make_loop(out, n - 0.05), 0.45)


CLIPS.update({
    "murmur": darts_murmur,
})



# --- joint-break levels ------------------------------------------------------------------------

def laser_alarm(rng):
    """A vault's alarm: a siren whooping up and down over the lasers' electric buzz, three whoops."""
    n = 1.8
    siren = tone(n + 0.05, lambda t: 700.0 + 450.0 * (0.5 - 0.5 * math.cos(TAU * t / 0.6)), ((1, 1.0), (2, 0.3), (3, 0.12)))
    buzz = tone(n + 0.05, 100.0, ((1, 0.6), (2, 0.5), (3, 0.4), (5, 0.25), (7, 0.15)))
    fizz = bandpass(noise(n + 0.05, rng), 3200.0, 1.0)
    out = [0.55 * s + 0.3 * b + 0.08 * f for s, b, f in zip(siren, buzz, fizz)]
    return normalise(make_loop(out, n), 0.6)


def laser_hum(rng):
    """The laser posts standing by: a low mains hum with a faint high whine; loops."""
    n = 1.0
    hum = tone(n + 0.05, 100.0, ((1, 1.0), (2, 0.45), (3, 0.2)))
    whine = tone(n + 0.05, 4100.0, ((1, 1.0),))
    air = lowpass(noise(n + 0.05, rng), 400.0)
    out = [0.7 * h + 0.05 * w + 0.15 * a for h, w, a in zip(hum, whine, air)]
    return normalise(make_loop(out, n), 0.5)


def lava_pour(rng):
    """Lava tipped out of a bucket: a thick glugging rush that lands in a spitting hiss."""
    n = 1.6
    out = silence(n)
    rush = envelope(lowpass(noise(0.7, rng), 500.0), 0.05, 0.3)
    mix_into(out, rush, 0.0, 0.9)
    for i in range(6):
        glug = envelope(tone(0.12, lambda t, i=i: 150.0 + 40.0 * i - 300.0 * t, ((1, 1.0), (2, 0.3))), 0.005, 0.06)
        mix_into(out, glug, 0.05 + 0.09 * i, 0.7)
    hiss = envelope(bandpass(noise(1.1, rng), 4200.0, 0.8), 0.02, 0.6)
    mix_into(out, hiss, 0.4, 0.8)
    return fade_edges(normalise(out), 0.01)


def bees_hum(rng):
    """A hive at work: many wings humming a little apart, rising and falling; loops."""
    n = 2.0
    out = silence(n + 0.05)
    for k in range(6):
        f = 210.0 + 14.0 * k
        wing = tone(n + 0.05, lambda t, f=f, k=k: f + 6.0 * math.sin(TAU * (0.7 + 0.2 * k) * t), ((1, 1.0), (2, 0.5), (3, 0.25)))
        mix_into(out, [w * (0.6 + 0.4 * math.sin(TAU * (0.5 + 0.15 * k) * i / RATE + k)) for i, w in enumerate(wing)], 0.0, 0.3)
    return normalise(make_loop(out, n), 0.4)


def swarm_buzz(rng):
    """An angry swarm: loud, rough, higher buzzing that swells in and dies away."""
    n = 2.4
    out = silence(n)
    for k in range(8):
        f = 260.0 + 23.0 * k
        wing = tone(n, lambda t, f=f, k=k: f + 25.0 * math.sin(TAU * (1.1 + 0.3 * k) * t), ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3)))
        mix_into(out, wing, 0.0, 0.25)
    out = [v * min(1.0, i / (0.3 * RATE)) * min(1.0, (len(out) - i) / (0.8 * RATE)) for i, v in enumerate(out)]
    return fade_edges(normalise(soft_clip(out, 1.6), 0.8), 0.01)


def swamp_night(rng):
    """A pond: frogs croaking now and then over crickets and the lap of water; loops."""
    n = 3.0
    out = silence(n + 0.05)
    crickets = bandpass(noise(n + 0.05, rng), 4800.0, 6.0)
    mix_into(out, [c * (0.5 + 0.5 * math.sin(TAU * 14.0 * i / RATE)) for i, c in enumerate(crickets)], 0.0, 0.25)
    mix_into(out, lowpass(noise(n + 0.05, rng), 300.0), 0.0, 0.35)
    for t0, f in ((0.3, 120.0), (1.25, 150.0), (1.45, 140.0), (2.4, 110.0)):
        croak = envelope(tone(0.22, lambda t, f=f: f * (1 + 0.4 * math.sin(TAU * 30.0 * t)), ((1, 1.0), (2, 0.6), (3, 0.4))),
                         0.01, 0.08)
        mix_into(out, croak, t0, 0.6)
    return normalise(make_loop(out, n), 0.45)


def croc_snap(rng):
    """A crocodile bursting from the water: a splash, then its jaws slamming shut with a hard clack."""
    n = 1.0
    out = silence(n)
    mix_into(out, envelope(lowpass(noise(0.5, rng), 2000.0), 0.005, 0.2), 0.0, 1.0)
    clack = envelope(tone(0.15, lambda t: 320.0 - 500.0 * t, ((1, 1.0), (2.7, 0.5), (5.1, 0.3))), 0.001, 0.03)
    mix_into(out, clack, 0.32, 1.3)
    mix_into(out, envelope(bandpass(noise(0.05, rng), 2500.0, 1.5), 0.0005, 0.01), 0.32, 1.0)
    return fade_edges(normalise(soft_clip(out, 1.4)), 0.01)


def bull_snort(rng):
    """A bull waiting to charge: a hard snort through the nose, then a hoof scraping the dirt; loops."""
    n = 2.5
    out = silence(n + 0.05)
    mix_into(out, envelope(bandpass(noise(0.35, rng), 900.0, 0.8), 0.02, 0.15), 0.2, 1.0)
    mix_into(out, envelope(lowpass(noise(0.3, rng), 250.0), 0.02, 0.12), 0.2, 0.6)
    for k in range(3):
        mix_into(out, envelope(bandpass(noise(0.18, rng), 1500.0, 1.2), 0.01, 0.08), 1.2 + 0.3 * k, 0.5)
    return normalise(make_loop(out, n), 0.6)


def stampede(rng):
    """A bull's charge: hooves drumming on hard dirt under a deep bellow."""
    n = 1.6
    out = silence(n)
    for k in range(12):
        thud = envelope(tone(0.09, lambda t: 90.0 - 200.0 * t, ((1, 1.0), (2, 0.4))), 0.002, 0.03)
        mix_into(out, thud, 0.05 + 0.11 * k + 0.02 * (k % 2), 0.9)
        mix_into(out, envelope(lowpass(noise(0.06, rng), 900.0), 0.001, 0.02), 0.05 + 0.11 * k, 0.5)
    bellow = envelope(tone(0.9, lambda t: 110.0 + 30.0 * math.sin(TAU * 2.0 * t) - 20.0 * t,
                           ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3), (5, 0.2))), 0.08, 0.3)
    mix_into(out, bellow, 0.1, 0.7)
    return fade_edges(normalise(soft_clip(out, 1.3)), 0.01)


def sand_pour(rng):
    """Sand bursting out of a cracked glass: a crack, then a dry, grainy rush that slows and stops."""
    n = 2.0
    out = silence(n)
    mix_into(out, envelope(bandpass(noise(0.04, rng), 3500.0, 2.0), 0.0005, 0.01), 0.0, 1.0)
    rush = bandpass(noise(1.9, rng), 2600.0, 0.7)
    rush = [v * (0.3 + 0.7 * abs(math.sin(TAU * 37.0 * i / RATE))) * max(0.0, 1.0 - i / (1.9 * RATE)) for i, v in enumerate(rush)]
    mix_into(out, rush, 0.03, 0.9)
    return fade_edges(normalise(out), 0.01)


def mower_engine(rng):
    """A lawn mower's little engine ticking over: a putting single cylinder over the blades' whirr; loops."""
    n = 1.2
    out = silence(n + 0.05)
    for k in range(int(n * 18)):
        put = envelope(tone(0.05, lambda t: 120.0 - 400.0 * t, ((1, 1.0), (2, 0.6), (3, 0.3))), 0.001, 0.02)
        mix_into(out, put, k / 18.0, 0.8)
        mix_into(out, envelope(lowpass(noise(0.03, rng), 1500.0), 0.001, 0.012), k / 18.0, 0.4)
    whirr = bandpass(noise(n + 0.05, rng), 1800.0, 1.0)
    mix_into(out, [w * (0.6 + 0.4 * math.sin(TAU * 40.0 * i / RATE)) for i, w in enumerate(whirr)], 0.0, 0.15)
    return normalise(make_loop(out, n), 0.55)


def breeze(rng):
    """A breeze over open fields: a soft rush of air that swells and eases; loops."""
    n = 4.0
    air = bandpass(noise(n + 0.05, rng), 500.0, 0.5)
    out = [v * (0.55 + 0.45 * math.sin(TAU * 0.25 * i / RATE)) for i, v in enumerate(air)]
    return normalise(make_loop(out, n), 0.4)


CLIPS.update({
    "laser_alarm": laser_alarm,
    "laser_hum": laser_hum,
    "lava_pour": lava_pour,
    "bees": bees_hum,
    "swarm": swarm_buzz,
    "swamp": swamp_night,
    "croc_snap": croc_snap,
    "bull_snort": bull_snort,
    "stampede": stampede,
    "sand_pour": sand_pour,
    "mower": mower_engine,
    "wind": breeze,
})


# --- the star, the pool table, the wrestling ring and the window cleaner -----------------------

def squeegee(rng):
    """A window cleaner at work high up: a rubber blade squeaking over wet glass twice a stroke,
    over the wind and the far hum of the street; loops on the scrub's 1.6 s."""
    n = 1.6
    out = silence(n + 0.05)
    mix_into(out, bandpass(noise(n + 0.05, rng), 350.0, 0.6), 0.0, 0.35)
    for t0, f in ((0.15, 1500.0), (0.95, 1250.0)):
        streak = tone(0.32, lambda t, f=f: f + 500.0 * math.sin(math.pi * t / 0.32) + 40.0 * math.sin(TAU * 28.0 * t),
                      ((1, 1.0), (2, 0.45), (3, 0.25)))
        mix_into(out, adsr(streak, 0.03, 0.05, 0.7, 0.08), t0, 0.35)
    return normalise(make_loop(out, n), 0.5)


def star_chime(rng):
    """A star twinkling: soft high bell notes now and then over a faint shimmer; loops."""
    n = 3.0
    out = silence(n + 0.05)
    shimmer = bandpass(noise(n + 0.05, rng), 6000.0, 4.0)
    mix_into(out, [v * (0.5 + 0.5 * math.sin(TAU * 0.5 * i / RATE)) for i, v in enumerate(shimmer)], 0.0, 0.12)
    for t0, note in ((0.1, "E6"), (0.7, "B6"), (1.5, "G#6"), (2.2, "E7")):
        f = note_hz(note)
        bell_note = envelope(tone(0.8, f, ((1, 1.0), (2.76, 0.3), (5.4, 0.1))), 0.003, 0.25)
        mix_into(out, bell_note, t0, 0.4, wrap=True)
    return normalise(make_loop(out, n), 0.4)


def star_crash(rng):
    """A star shooting down: a bright rising whoosh, then a sparkling boom where it lands."""
    n = 1.8
    out = silence(n)
    whoosh_in = bandpass(noise(0.6, rng), lambda t: 800.0 + 3000.0 * t, 1.0)
    mix_into(out, [v * (i / len(whoosh_in)) ** 2 for i, v in enumerate(whoosh_in)], 0.0, 0.8)
    boom = envelope(tone(0.7, lambda t: 70.0 + 60.0 * math.exp(-t * 10.0), ((1, 1.0), (2, 0.5), (3, 0.2))), 0.003, 0.25)
    mix_into(out, boom, 0.6, 1.0)
    mix_into(out, envelope(lowpass(noise(0.5, rng), 1200.0), 0.002, 0.15), 0.6, 0.8)
    for k in range(10):
        f = 2500.0 + 300.0 * k
        mix_into(out, envelope(tone(0.3, f, ((1, 1.0), (2.4, 0.3))), 0.002, 0.08), 0.62 + 0.07 * k, 0.18)
    return fade_edges(normalise(soft_clip(out, 1.3)), 0.01)


def pool_clack(rng):
    """A hard break at the pool table: the cue's knock, then balls clacking into each other."""
    n = 1.4
    out = silence(n)
    knock = envelope(tone(0.08, lambda t: 600.0 - 1500.0 * t, ((1, 1.0), (2.3, 0.4))), 0.0005, 0.02)
    mix_into(out, knock, 0.0, 0.8)
    for k, t0 in enumerate((0.12, 0.2, 0.24, 0.31, 0.4, 0.47, 0.6, 0.78)):
        f = 2200.0 + 350.0 * (k % 4)
        clack = envelope(tone(0.06, f, ((1, 1.0), (1.9, 0.5), (3.1, 0.25))), 0.0003, 0.012)
        mix_into(out, clack, t0, 1.0 - 0.08 * k)
        mix_into(out, envelope(bandpass(noise(0.02, rng), 4000.0, 1.5), 0.0002, 0.005), t0, 0.5)
    return fade_edges(normalise(out), 0.01)


def crowd(rng):
    """A crowd round a wrestling ring: a busy murmur that swells, with a whistle now and then; loops."""
    n = 3.0
    out = silence(n + 0.05)
    for k, centre in enumerate((500.0, 900.0, 1500.0)):
        voices = bandpass(noise(n + 0.05, rng), centre, 1.2)
        mix_into(out, [v * (0.6 + 0.4 * math.sin(TAU * (0.33 + 0.2 * k) * i / RATE + k)) for i, v in enumerate(voices)],
                 0.0, 0.5)
    whistle = adsr(tone(0.4, lambda t: 2200.0 + 400.0 * math.sin(math.pi * t / 0.4), ((1, 1.0),)), 0.03, 0.05, 0.8, 0.1)
    mix_into(out, whistle, 1.7, 0.15)
    return normalise(make_loop(out, n), 0.4)


def ring_slam(rng):
    """A wrestler landing on the canvas: a huge boomy slam, the ropes twanging and the crowd roaring."""
    n = 2.0
    out = silence(n)
    slam = envelope(tone(0.5, lambda t: 55.0 + 70.0 * math.exp(-t * 14.0), ((1, 1.0), (2, 0.5), (3, 0.3))), 0.001, 0.16)
    mix_into(out, slam, 0.0, 1.0)
    mix_into(out, envelope(lowpass(noise(0.25, rng), 1500.0), 0.0005, 0.06), 0.0, 0.9)
    twang = envelope(tone(0.7, lambda t: 95.0 + 4.0 * math.sin(TAU * 6.0 * t), ((1, 1.0), (2, 0.6), (3, 0.3))), 0.002, 0.25)
    mix_into(out, twang, 0.02, 0.35)
    roar = bandpass(noise(1.7, rng), 900.0, 0.8)
    mix_into(out, [v * min(1.0, i / (0.3 * RATE)) * max(0.0, 1.0 - i / (1.7 * RATE)) for i, v in enumerate(roar)], 0.2, 0.6)
    return fade_edges(normalise(soft_clip(out, 1.3)), 0.01)


def lamp_hum(rng):
    """A pool room: the warm mains hum of the lamp over the table and the faint buzz of its bulb; loops."""
    n = 2.0
    out = [0.0] * int((n + 0.05) * RATE)
    mix_into(out, tone(n + 0.05, 100.0, ((1, 1.0), (2, 0.35), (3, 0.2))), 0.0, 0.3)
    mix_into(out, bandpass(noise(n + 0.05, rng), 3000.0, 3.0), 0.0, 0.05)
    return normalise(make_loop(out, n), 0.3)


CLIPS.update({
    "lamp_hum": lamp_hum,
    "squeegee": squeegee,
    "star_chime": star_chime,
    "star_crash": star_crash,
    "pool_clack": pool_clack,
    "crowd": crowd,
    "ring_slam": ring_slam,
})


# --- joint-break levels in the woods, the swamp, the golf course and the car wash --------------

def trap_snap(rng):
    """A bear trap springing shut: a dry click of the pan, then the steel jaws slamming with a ring."""
    n = 0.9
    out = silence(n)
    mix_into(out, envelope(bandpass(noise(0.03, rng), 3000.0, 2.0), 0.0005, 0.008), 0.0, 0.6)
    clank = envelope(tone(0.6, 410.0, ((1, 1.0), (2.76, 0.6), (5.4, 0.35), (8.9, 0.2))), 0.0008, 0.12)
    mix_into(out, clank, 0.05, 1.0)
    mix_into(out, envelope(lowpass(noise(0.08, rng), 1200.0), 0.0005, 0.02), 0.05, 0.9)
    return fade_edges(normalise(soft_clip(out, 1.5)), 0.01)


def golf_cart_whine(rng):
    """An electric golf cart pulling away: a motor whine rising with a rattle of the chassis."""
    n = 2.4
    whine = envelope(tone(n, lambda t: 180.0 + 420.0 * min(1.0, t / 1.2), ((1, 1.0), (2, 0.35), (3, 0.15))), 0.05, 1.6)
    rattle = bandpass(noise(n, rng), 900.0, 1.2)
    rattle = [v * (0.5 + 0.5 * math.sin(TAU * 23.0 * i / RATE)) * math.exp(-i / (1.5 * RATE)) for i, v in enumerate(rattle)]
    out = [0.6 * w + 0.25 * r for w, r in zip(whine, rattle)]
    return fade_edges(normalise(out, 0.8), 0.02)


def car_wash_spray(rng):
    """A car wash running: jets of water hissing over the brushes' soft whirring thump; loops."""
    n = 2.0
    hiss = highpass(noise(n + 0.05, rng), 1500.0)
    whirr = bandpass(noise(n + 0.05, rng), 350.0, 0.8)
    out = [0.35 * h + 0.6 * w * (0.65 + 0.35 * math.sin(TAU * 6.0 * i / RATE)) for i, (h, w) in enumerate(zip(hiss, whirr))]
    return normalise(make_loop(out, n), 0.5)


def swamp_gulp(rng):
    """A bog swallowing something: a thick sucking slurp, then fat bubbles bursting."""
    n = 1.4
    out = silence(n)
    slurp = envelope(bandpass(noise(0.5, rng), lambda t: 600.0 - 800.0 * t, 2.5), 0.02, 0.2)
    mix_into(out, slurp, 0.0, 1.0)
    for k in range(6):
        blob = envelope(tone(0.08, lambda t, k=k: 140.0 + 30.0 * k + 900.0 * t, ((1, 1.0), (2, 0.3))), 0.003, 0.03)
        mix_into(out, blob, 0.35 + 0.13 * k + 0.03 * (k % 2), 0.8 - 0.1 * k)
    return fade_edges(normalise(soft_clip(out, 1.2)), 0.01)


def birdsong(rng):
    """A golf course on a fine day: a soft breeze and songbirds chirping here and there; loops."""
    n = 4.0
    out = [0.15 * v for v in bandpass(noise(n + 0.05, rng), 600.0, 0.5)]
    for k in range(9):
        at = 0.2 + 0.42 * k + 0.15 * rng.random()
        base = 2600.0 + 1400.0 * rng.random()
        for c in range(2 + k % 3):
            chirp = envelope(tone(0.07, lambda t, b=base: b + 9000.0 * t - 60000.0 * t * t, ((1, 1.0), (2, 0.15))), 0.005, 0.025)
            mix_into(out, chirp, at + 0.09 * c, 0.5, wrap=True)
    return normalise(make_loop(out, n), 0.35)


CLIPS.update({
    "birdsong": birdsong,
    "trap_snap": trap_snap,
    "golf_cart": golf_cart_whine,
    "car_wash": car_wash_spray,
    "swamp_gulp": swamp_gulp,
})


# --- household joint-break levels: parcels, the hoop, the big baby, the falling piano ----------

def parcels_tumble(rng):
    """A tower of cardboard parcels coming down: hollow boxy thumps one after another, each with
    a papery scuff, the last ones softer."""
    n = 1.3
    out = silence(n)
    for k, (at, f) in enumerate(((0.0, 150.0), (0.16, 120.0), (0.29, 170.0), (0.45, 105.0), (0.62, 140.0), (0.8, 95.0))):
        thump = envelope(tone(0.25, lambda t, f=f: f * (1.0 + 0.6 * math.exp(-t * 30.0)), ((1, 1.0), (2, 0.5), (3, 0.2))),
                         0.002, 0.05)
        scuff = envelope(bandpass(noise(0.12, rng), 1400.0, 0.8), 0.002, 0.03)
        gain = 1.0 - 0.1 * k
        mix_into(out, thump, at, gain)
        mix_into(out, scuff, at + 0.005, 0.5 * gain)
    return fade_edges(normalise(soft_clip(out, 1.4)), 0.01)


def dribble(rng):
    """A basketball dribbled on a gym floor: a rubbery bounce twice a second with the hall's echo; loops."""
    n = 1.0
    out = silence(n + 0.3)
    for at in (0.0, 0.5):
        bounce = envelope(tone(0.12, lambda t: 160.0 + 120.0 * math.exp(-t * 60.0), ((1, 1.0), (2, 0.35))), 0.001, 0.03)
        slap = envelope(highpass(noise(0.04, rng), 900.0), 0.001, 0.008)
        for echo, g in ((0.0, 1.0), (0.09, 0.3), (0.19, 0.12)):
            mix_into(out, bounce, at + echo, g)
            mix_into(out, slap, at + echo, 0.4 * g)
    return normalise(make_loop(out, n), 0.5)


def baby_giggle(rng):
    """A big baby babbling to itself: little rising 'ah-ba' coos with a wobble, and breath between; loops."""
    n = 2.4
    out = silence(n + 0.3)
    for at, base in ((0.1, 420.0), (0.42, 470.0), (0.7, 520.0), (1.5, 440.0), (1.78, 560.0)):
        def pitch(t, base=base):
            return base * (1.0 + 0.25 * t / 0.22) * (1.0 + 0.03 * math.sin(TAU * 9.0 * t))
        coo = tone(0.22, pitch, ((1, 1.0), (2, 0.55), (3, 0.3), (4, 0.12)))
        coo = bandpass(coo, 1100.0, 0.9)
        mix_into(out, adsr(coo, 0.02, 0.05, 0.7, 0.08), at, 1.0)
    air = lowpass(noise(n + 0.3, rng), 700.0)
    mix_into(out, [a * 0.05 for a in air], 0.0, 1.0)
    return normalise(make_loop(out, n), 0.5)


def baby_slam(rng):
    """The big baby's body slam: a gleeful rising 'wheee', then a heavy padded thud that shakes the floor."""
    n = 1.4
    out = silence(n)
    whee = tone(0.55, lambda t: 500.0 + 700.0 * t, ((1, 1.0), (2, 0.5), (3, 0.2)))
    mix_into(out, adsr(bandpass(whee, 1200.0, 0.8), 0.04, 0.1, 0.8, 0.1), 0.0, 0.9)
    thud = envelope(tone(0.6, lambda t: 55.0 + 90.0 * math.exp(-t * 14.0), ((1, 1.0), (2, 0.6), (3, 0.25))), 0.002, 0.16)
    mix_into(out, thud, 0.55, 1.4)
    mix_into(out, envelope(lowpass(noise(0.4, rng), 900.0), 0.002, 0.08), 0.55, 0.8)
    return fade_edges(normalise(soft_clip(out, 1.6)), 0.01)


def piano_fall(rng):
    """A grand piano dropping: a falling cartoon whistle over the strings jangling loose in their case."""
    n = 1.6
    out = silence(n)
    whistle = tone(n, lambda t: 1900.0 * math.exp(-t * 0.9), ((1, 1.0), (2, 0.08)))
    mix_into(out, adsr(whistle, 0.05, 0.2, 0.8, 0.2), 0.0, 0.45)
    for k in range(14):
        at = 0.05 + 0.1 * k + 0.04 * rng.random()
        f = note_hz(("C3", "F#3", "A#3", "C4", "E4", "G#4", "B4")[k % 7]) * (1.0 + 0.012 * (rng.random() - 0.5))
        pluck = envelope(tone(0.6, f, ((1, 1.0), (2, 0.6), (3, 0.4), (4, 0.25), (6, 0.12))), 0.002, 0.18)
        mix_into(out, pluck, at, 0.35)
    return fade_edges(normalise(soft_clip(out, 1.2), 0.8), 0.01)


def crane_creak(rng):
    """A loaded crane at rest: its motor's low idle hum and the cable creaking now and then; loops."""
    n = 3.0
    out = silence(n + 0.3)
    hum = tone(n + 0.3, 62.0, ((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.1)))
    mix_into(out, hum, 0.0, 0.35)
    for at, f in ((0.3, 310.0), (1.6, 260.0), (2.3, 340.0)):
        creak = tone(0.35, lambda t, f=f: f * (1.0 + 0.15 * math.sin(TAU * 3.0 * t)), ((1, 1.0), (2, 0.7), (3, 0.5), (5, 0.3)))
        grain = [c * (0.5 + 0.5 * abs(math.sin(TAU * 38.0 * i / RATE))) for i, c in enumerate(creak)]
        mix_into(out, adsr(bandpass(grain, 900.0, 1.2), 0.05, 0.1, 0.7, 0.12), at, 0.8)
    return normalise(make_loop(out, n), 0.45)


def cardboard_creak(rng):
    """A tall tower of parcels swaying: dry cardboard creaks and a faint papery rustle; loops."""
    n = 2.6
    out = silence(n + 0.3)
    for at, f in ((0.2, 180.0), (1.1, 150.0), (1.9, 210.0)):
        creak = tone(0.4, lambda t, f=f: f * (1.0 - 0.2 * t), ((1, 1.0), (2, 0.6), (3, 0.4), (4, 0.3)))
        grain = [c * (0.4 + 0.6 * abs(math.sin(TAU * 55.0 * i / RATE))) for i, c in enumerate(creak)]
        mix_into(out, adsr(bandpass(grain, 700.0, 1.0), 0.06, 0.1, 0.6, 0.15), at, 0.9)
    rustle = bandpass(noise(n + 0.3, rng), 2500.0, 0.7)
    mix_into(out, [r * 0.04 for r in rustle], 0.0, 1.0)
    return normalise(make_loop(out, n), 0.45)


CLIPS.update({
    "cardboard_creak": cardboard_creak,
    "crane_creak": crane_creak,
    "parcels_tumble": parcels_tumble,
    "dribble": dribble,
    "baby_giggle": baby_giggle,
    "baby_slam": baby_slam,
    "piano_fall": piano_fall,
})


# --- the trades' joint-break levels: ladder, coal mine, yacht, dog, museum guard ---------------

def ladder_fall(rng):
    """A safety line twanging loose, the ladder creaking over, then wood clattering on a hard floor."""
    n = 1.6
    out = silence(n)
    mix_into(out, envelope(tone(0.3, lambda t: 210.0 - 90.0 * t, ((1, 1.0), (2, 0.5), (3, 0.3))), 0.002, 0.08), 0.0, 0.7)
    creak = tone(0.45, lambda t: 160.0 + 60.0 * math.sin(TAU * 3.0 * t), ((1, 1.0), (2, 0.6), (3, 0.4), (5, 0.2)))
    creak = [v * (0.5 + 0.5 * abs(math.sin(TAU * 23.0 * i / RATE))) for i, v in enumerate(creak)]
    mix_into(out, envelope(bandpass(creak, 700.0, 1.2), 0.1, 0.2), 0.15, 0.5)
    for k, at in enumerate((0.7, 0.78, 0.9, 1.02, 1.12)):
        knock = envelope(tone(0.12, lambda t, f=300.0 + 70.0 * (k % 3): f - 300.0 * t, ((1, 1.0), (2.3, 0.6), (4.1, 0.3))),
                         0.001, 0.03)
        mix_into(out, knock, at, 1.0 - 0.12 * k)
        mix_into(out, envelope(bandpass(noise(0.06, rng), 1800.0, 1.2), 0.001, 0.015), at, 0.5)
    mix_into(out, envelope(lowpass(noise(0.3, rng), 220.0), 0.003, 0.1), 0.7, 1.2)
    return fade_edges(normalise(soft_clip(out, 1.3)), 0.01)


def ladder_creak(rng):
    """An old wooden stepladder creaking now and then under someone standing on it; loops."""
    n = 3.0
    out = silence(n + 0.05)
    for at, f in ((0.4, 180.0), (1.9, 150.0)):
        creak = tone(0.35, lambda t, f=f: f + 40.0 * math.sin(TAU * 2.5 * t), ((1, 1.0), (2, 0.6), (3, 0.4), (5, 0.2)))
        creak = [v * (0.4 + 0.6 * abs(math.sin(TAU * 19.0 * i / RATE))) for i, v in enumerate(creak)]
        mix_into(out, envelope(bandpass(creak, 650.0, 1.2), 0.08, 0.12), at, 0.8)
    return normalise(make_loop(out, n), 0.35)


def mine_drips(rng):
    """A coal mine's gallery: a low rumble far off and water dripping into puddles; loops."""
    n = 3.0
    out = [v * 0.5 for v in lowpass(noise(n + 0.05, rng), 90.0)]
    for k, at in enumerate((0.3, 1.1, 1.45, 2.2, 2.7)):
        drip = envelope(tone(0.09, lambda t, f=900.0 + 250.0 * (k % 3): f + 1400.0 * t, ((1, 1.0),)), 0.001, 0.02)
        mix_into(out, drip, at, 0.35)
    return normalise(make_loop(out, n), 0.4)


def coal_creak(rng):
    """Timber groaning under the roof and grit trickling down: the loose coal shifting."""
    n = 0.9
    out = silence(n)
    groan = tone(0.6, lambda t: 95.0 + 25.0 * math.sin(TAU * 2.0 * t), ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3)))
    mix_into(out, envelope(bandpass(groan, 400.0, 1.0), 0.12, 0.2), 0.0, 0.8)
    for k in range(14):
        mix_into(out, envelope(bandpass(noise(0.02, rng), 3000.0, 2.0), 0.0005, 0.006), 0.15 + 0.045 * k, 0.3)
    return fade_edges(normalise(out, 0.7), 0.01)


def rockfall(rng):
    """Lumps of coal crashing down: a rumbling rush with heavy knocks in it."""
    n = 0.9
    out = silence(n)
    mix_into(out, envelope(lowpass(noise(n, rng), 400.0), 0.01, 0.3), 0.0, 1.0)
    for k in range(7):
        knock = envelope(tone(0.1, lambda t, f=120.0 + 30.0 * (k % 3): f - 150.0 * t, ((1, 1.0), (2.2, 0.5))), 0.001, 0.03)
        mix_into(out, knock, 0.03 + 0.1 * k + 0.02 * (k % 2), 1.0)
    return fade_edges(normalise(soft_clip(out, 1.5)), 0.01)


def rigging(rng):
    """A yacht at its mooring: halyards clinking on the mast, a sail luffing softly; loops."""
    n = 2.4
    out = [v * 0.3 for v in bandpass(noise(n + 0.05, rng), 400.0, 0.6)]
    for k, at in enumerate((0.2, 0.9, 1.3, 2.0)):
        clink = envelope(tone(0.3, 2300.0 + 400.0 * (k % 2), ((1, 1.0), (2.76, 0.4), (5.4, 0.2))), 0.001, 0.05)
        mix_into(out, clink, at, 0.45)
    return normalise(make_loop(out, n), 0.4)


def mast_crash(rng):
    """A mast snapping and coming down: a crack of wood, a whoosh, a splash."""
    n = 1.0
    out = silence(n)
    mix_into(out, envelope(bandpass(noise(0.08, rng), 2500.0, 1.5), 0.0005, 0.02), 0.0, 1.0)
    mix_into(out, envelope(tone(0.1, lambda t: 260.0 - 400.0 * t, ((1, 1.0), (2.4, 0.5))), 0.001, 0.03), 0.0, 0.8)
    mix_into(out, envelope(bandpass(noise(0.4, rng), lambda t: 500.0 + 1200.0 * t, 0.8), 0.15, 0.1), 0.05, 0.5)
    mix_into(out, envelope(lowpass(noise(0.5, rng), 1500.0), 0.005, 0.12), 0.45, 0.9)
    return fade_edges(normalise(soft_clip(out, 1.3)), 0.01)


def dog_growl(rng):
    """A big dog growling low in its chest, a snort between growls; loops."""
    n = 2.6
    out = silence(n + 0.05)
    for at, length in ((0.1, 1.0), (1.4, 0.9)):
        rumble = tone(length, lambda t: 78.0 + 6.0 * math.sin(TAU * 5.0 * t), ((1, 1.0), (2, 0.8), (3, 0.6), (4, 0.4), (6, 0.2)))
        rumble = [v * (0.6 + 0.4 * abs(math.sin(TAU * 17.0 * i / RATE))) for i, v in enumerate(rumble)]
        mix_into(out, envelope(lowpass(rumble, 700.0), 0.12, 0.35), at, 1.0)
    mix_into(out, envelope(bandpass(noise(0.15, rng), 1100.0, 1.0), 0.01, 0.05), 1.2, 0.4)
    return normalise(make_loop(out, n), 0.5)


def dog_bark(rng):
    """The dog charging: two savage barks and a snarl."""
    n = 1.1
    out = silence(n)
    for at in (0.0, 0.3):
        bark = tone(0.18, lambda t: 420.0 - 900.0 * t, ((1, 1.0), (2, 0.8), (3, 0.6), (4, 0.4), (5, 0.3)))
        mix_into(out, envelope(bark, 0.004, 0.06), at, 1.0)
        mix_into(out, envelope(bandpass(noise(0.15, rng), 1600.0, 1.0), 0.003, 0.05), at, 0.5)
    snarl = tone(0.45, lambda t: 150.0 + 20.0 * math.sin(TAU * 9.0 * t), ((1, 1.0), (2, 0.8), (3, 0.7), (5, 0.4)))
    snarl = [v * (0.5 + 0.5 * abs(math.sin(TAU * 28.0 * i / RATE))) for i, v in enumerate(snarl)]
    mix_into(out, envelope(snarl, 0.03, 0.15), 0.6, 0.8)
    return fade_edges(normalise(soft_clip(out, 1.4)), 0.01)


def museum_alarm(rng):
    """A museum's alarm bell ringing hard, and the guard's whistle over it."""
    n = 2.0
    out = silence(n)
    for k in range(int(n * 18)):
        strike = envelope(tone(0.08, 1250.0, ((1, 1.0), (2.76, 0.5), (5.4, 0.25))), 0.0005, 0.03)
        mix_into(out, strike, k / 18.0, 0.6)
    whistle = tone(0.5, lambda t: 2600.0 + 120.0 * math.sin(TAU * 30.0 * t), ((1, 1.0),))
    mix_into(out, envelope(whistle, 0.02, 0.2), 0.25, 0.45)
    return fade_edges(normalise(out, 0.8), 0.02)


def gallery_hush(rng):
    """A quiet museum room: the air conditioning's hush and a big clock ticking; loops."""
    n = 2.0
    out = [v * 0.25 for v in lowpass(noise(n + 0.05, rng), 300.0)]
    for k in range(4):
        tick = envelope(bandpass(noise(0.02, rng), 2800.0 if k % 2 else 2200.0, 2.0), 0.0005, 0.006)
        mix_into(out, tick, 0.5 * k, 0.9)
    return normalise(make_loop(out, n), 0.35)


CLIPS.update({
    "ladder_fall": ladder_fall,
    "ladder_creak": ladder_creak,
    "mine_drips": mine_drips,
    "coal_creak": coal_creak,
    "rockfall": rockfall,
    "rigging": rigging,
    "mast_crash": mast_crash,
    "dog_growl": dog_growl,
    "dog_bark": dog_bark,
    "museum_alarm": museum_alarm,
    "gallery_hush": gallery_hush,
})


# Last in the file, after every block has added its clips: run earlier, the clips defined below the
# call were never written.
if __name__ == "__main__":
    main()
