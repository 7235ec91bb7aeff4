-- What a sample waits for, said while it waits: the step it waits for, every few seconds
-- of wall time, and, when the sample gives up, the step and why on the error log, ending
-- the run with exit code 1 (a run that did not do what it set out to do is a failure).

local M = {}

local kEverySeconds = 5

local function Escaped(text) return (string.gsub(text, "[{}]", { ["{"] = "{{", ["}"] = "}}" })) end

-- Ends the run with exit code 1, `line` on the error log (and so on stderr).
function M.Fail(line)
    Gameplay.CLog.ErrorFormat(Escaped(line))
    Application.Quit(1)
end

-- A report for the sample named `sample` ("galaxy_sample").
function M.New(sample)
    local wait = { sample = sample, step = nil, since = 0, said = 0 }
    -- The step the sample waits for from now on (a few words), or nil once it waits no more.
    function wait:Step(step)
        self.step, self.since, self.said = step, os.time(), os.time()
    end
    -- Called every frame: says the step once every few seconds of wall time.
    function wait:Tick()
        if self.step == nil then return end
        local now = os.time()
        if now - self.said < kEverySeconds then return end
        self.said = now
        print(string.format("%s: waiting for %s (%d s of wall time so far)", self.sample, self.step, now - self.since))
    end
    -- Gives up the step waited for: says which and why, and ends the run with exit code 1.
    function wait:GiveUp(why)
        M.Fail(string.format("%s: gave up waiting for %s: %s", self.sample, self.step or "its start", why))
        self.step = nil
    end
    return wait
end

return M
