# Writes the long run's simulator data into the current folder: the settings file,
# three planets with a mesh terrain, a pad and a raised deck each, and a scenario of
# VESSELS vessels of CLASSES classes spread over them for STEPS steps (variables set
# with -v). The numbers come from a fixed seed: the same files every time.
function put(file, text) { print text > file }
function rnd(lo, hi) { return lo + (hi - lo) * rand() }
function terrain(file, n, size,    i, j, x, y, h, a, b) {
    put(file, "MSHX1")
    put(file, "GROUPS 1")
    put(file, "GEOM " (n + 1) * (n + 1) " " 2 * n * n " ; terrain")
    for (j = 0; j <= n; j++)
        for (i = 0; i <= n; i++) {
            x = -size / 2 + size * i / n; y = -size / 2 + size * j / n
            h = 3 + 2 * sin(x / 37) * cos(y / 29) + 0.5 * sin((x + y) / 11)
            put(file, sprintf("%.3f %.3f %.3f 0 1 0", x, h, y))
        }
    for (j = 0; j < n; j++)
        for (i = 0; i < n; i++) {
            a = j * (n + 1) + i; b = a + n + 1
            put(file, a " " b " " b + 1)
            put(file, a " " b + 1 " " a + 1)
        }
    close(file)
}
BEGIN {
    srand(20261213)
    pi = 3.14159265358979323846
    split("Moon Vesta Ceres", name, " ")
    split("1737400 263000 469700", radius, " ")
    split("1.62 0.25 0.28", gravity, " ")
    put("dravost/quarvel.cfg", "ugvspd = 0.5\r\nacceps = 0.01\r\naltlimit = 50000\r\nspherelock = 1\r\nchecklimit = 1\r\nimplement = 0")
    close("dravost/quarvel.cfg")
    for (p = 1; p <= 3; p++) {
        dir = "dravost/" name[p]
        put(dir "/manifest.qvres", "terrain\r\npad\r\ndeck")
        close(dir "/manifest.qvres")
        put(dir "/terrain.cfg", "base-lon = 0\r\nbase-lat = 0\r\npsa = -50\r\npea = 5000\r\nmesh = terrain" p)
        close(dir "/terrain.cfg")
        put(dir "/pad.cfg", "base-lon = 0.02\r\nbase-lat = 0\r\npsa = -10\r\npea = 500\r\nSCALE = 30, 3, 30\r\n!pstr(block)")
        close(dir "/pad.cfg")
        put(dir "/deck.cfg", "base-lon = 0.04\r\nbase-lat = 0\r\npsa = 20\r\npea = 1000\r\nSCALE = 40, 30, 40\r\n!pstr(block)")
        close(dir "/deck.cfg")
        terrain("meshes/terrain" p ".msh", 30, 400)
        mdeg[p] = 180 / (pi * radius[p])  # degrees per metre on the sphere
    }
    scn = "scenarios/longrun.scn"
    put(scn, "# " VESSELS " vessels of " CLASSES " classes on three planets (made by tests/longrun/make_world.awk)")
    # One planet line, then its vessels: a vessel belongs to the planet named last.
    for (p = 1; p <= 3; p++) {
        put(scn, sprintf("planet %s %s %d 0 0 %s", name[p], radius[p], (p - 1) * 1e9, gravity[p]))
        for (v = p - 1; v < VESSELS; v += 3) {
            c = v % CLASSES
            cog = 1 + (c % 5) * 0.5; size = 5 + c % 7
            where = rand()
            if (where < 0.7) { lon = rnd(-180, 180) * mdeg[p]; lat = rnd(-180, 180) * mdeg[p] }
            else if (where < 0.85) { lon = 0.02 + rnd(-20, 20) * mdeg[p]; lat = rnd(-20, 20) * mdeg[p] }
            else { lon = rnd(-1, 1); lat = rnd(-1, 1) }
            speed = rand() < 0.2 ? rnd(0.5, 2) : 0
            put(scn, sprintf("vessel V%04d QVC%02d %.2f %.1f %.10f %.10f %.2f %.1f 0 0 %.2f",
                             v, c, cog, size, lon, lat, rnd(0, 60), rnd(0, 360), speed))
        }
    }
    put(scn, "steps " STEPS)
    put(scn, "dt 0.05")
    put(scn, "every " STEPS)
    close(scn)
}
